// Overlap-only bodies: moved by the engine (velocity, drag, forces, MovePosition), their shapes
// matched against every shape their filter lets them meet through a grid rebuilt each step, right
// after Box2D's own step. What the grid finds joins the same pair table as Box2D's contacts: a new
// overlap is a begin, a lost one an end, dispatched with Box2D's in the same pass.
#include <box2d/box2d.h>

#include <cassert>
#include <optional>

#include "engine/core/Entity.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SensorShapes.h"

namespace engine {

using namespace physics_detail;

// An overlap-only body's pose. Its angle seldom changes: the sine and cosine are kept until it does.
b2Transform PhysicsWorld::PoseOf(const BodySlot& b) const {
    // The comparison is exact, so even the smallest turn refreshes the cached sine and cosine.
    if (b.angle != b.rotationAngle) {
        b.rotationAngle = b.angle;
        const b2Rot q(b.angle);
        b.rotationSin = q.s;
        b.rotationCos = q.c;
    }
    b2Transform xf;
    xf.p.Set(b.position.x, b.position.y);
    xf.q.s = b.rotationSin;
    xf.q.c = b.rotationCos;
    return xf;
}

bool PhysicsWorld::WantsSensing(const Body& rb) const {
    return rb.overlapOnly && rb.bodyType != BodyType::Static;
}

// Appends to the dense sensor list and links both ways: the slot keeps its list index, the entry
// keeps its slot. The slot must not own an entry yet, as its old index would be overwritten and
// that entry left behind.
void PhysicsWorld::BuildSensorShape(uint32_t index, const ShapeParts& parts) {
    ShapeSlot& s = m_shapes[index];
    s.sensor = static_cast<uint32_t>(m_sensors->shapes.size());
    SensorShape& out = m_sensors->shapes.emplace_back();
    out.slot = index;
    out.Set(parts);
}

// Only for a slot that has a sensor entry: `sensor` is used as an index without a check against
// kNone.
void PhysicsWorld::UpdateSensorShape(uint32_t index, const ShapeParts& parts) {
    m_sensors->shapes[m_shapes[index].sensor].Set(parts);
}

// Fills the gap with the last entry, so the list stays dense but its order changes. Dropping entry
// 1 of 5 moves entry 4 to place 1, and the slot owning it must be told its new index. A slot
// without an entry is left alone.
void PhysicsWorld::DropSensorShape(uint32_t index) {
    ShapeSlot& s = m_shapes[index];
    if (s.sensor == kNone) return;
    std::vector<SensorShape>& list = m_sensors->shapes;
    if (s.sensor + 1 != list.size()) {
        list[s.sensor] = list.back();
        m_shapes[list[s.sensor].slot].sensor = s.sensor;
    }
    list.pop_back();
    s.sensor = kNone;
}

// The same integration as Box2D's: velocity from forces, then damping, then position.
void PhysicsWorld::MoveSensingBodies(float dt) {
    const b2Vec2 gravity = m_world->GetGravity();
    for (BodySlot& b : m_bodies) {
        if (!b.sensing || b.state != SlotState::Live || !b.bodyComponent) continue;
        Body& rb = *b.bodyComponent;
        b.simPosition = b.position;
        b.simAngle = b.angle;
        // A requested move replaces the integration for this step and arrives in one go, whatever
        // the distance. Velocity and pending force are left untouched, so a force added meanwhile
        // acts on the next integrated step.
        if (b.sensingMove) {
            b.sensingMove = false;
            b.simPosition = b.moveTarget;
            continue;
        }
        Vec2 v = rb.m_velocity;
        float w = rb.m_angularVelocity;
        // Gravity, forces and drag act on dynamic bodies alone; a kinematic one moves on at the
        // velocity it was given.
        if (b.type == BodyType::Dynamic) {
            const float mass = rb.mass > 0 ? rb.mass : 1.0f;
            v = v + (Vec2{gravity.x, gravity.y} * rb.gravityScale + rb.m_pendingForce.value / mass) * dt;
            // Dividing by 1 + dt * drag, rather than multiplying by 1 - dt * drag, keeps strong
            // drag from reversing the motion. With dt 0.02 and drag 5, a speed of 10 becomes 10 /
            // 1.1, about 9.09.
            v = v * (1.0f / (1.0f + dt * rb.linearDrag));
            w *= 1.0f / (1.0f + dt * rb.angularDrag);
            // Cleared once used, or the same force would push again on the next step.
            rb.m_pendingForce = Vec2{};
            rb.m_velocity = v;
            rb.m_angularVelocity = w;
        }
        // Uses the velocity just updated, not the one the step began with.
        b.simPosition = b.position + v * dt;
        if (!b.fixedRotation) b.simAngle = b.angle + w * dt;
    }
}

// Fills the grids, lets each sensor query them, stamps every confirmed pair with the current step,
// then ends the pairs left without a stamp. The grid holding shapes with a body is refilled on
// each run, the fixed one only when it is out of date.
void PhysicsWorld::FindSensorOverlaps() {
    if (m_sensors->shapes.empty()) return;
    PhysicsLayers::Mask targets = 0;
    for (const SensorShape& sensor : m_sensors->shapes)
        targets |= m_shapes[sensor.slot].maskBits;
    FillSensorGrid(m_sensors->moving, targets, false);
    // A grid filled for other layers may lack shapes that now matter. If `targets` grows from
    // binary 01 to 11, fixed shapes on the second layer were skipped last time, so a refill is
    // needed even though no shape changed.
    if (m_sensors->fixedChanged || m_sensors->fixedTargets != targets) {
        FillSensorGrid(m_sensors->fixed, targets, true);
        m_sensors->fixedChanged = false;
        m_sensors->fixedTargets = targets;
    }
    std::vector<SensorShape>& sensors = m_sensors->shapes;
    for (uint32_t k = 0; k < sensors.size(); ++k) {
        const uint32_t slot = sensors[k].slot;
        const ShapeSlot& s = m_shapes[slot];
        const BodySlot& body = m_bodies[s.body];
        // All three addresses are taken whatever the shape has; only the first `count` are passed
        // on as valid parts.
        const b2Shape* parts[3] = {&sensors[k].Part(0), &sensors[k].Part(1), &sensors[k].Part(2)};
        const b2Transform xf = PoseOf(body);
        const GridShape self = Describe(slot, parts, sensors[k].count, xf);
        const Box box = BoxOf(parts, sensors[k].count, xf);
        // Placed in the world once per sensor and reused for every circle it is tested against.
        // Shapes of several parts go through the general test instead.
        std::optional<PlacedPolygon> polygon;
        if (sensors[k].count == 1 && !sensors[k].circle[0]) polygon.emplace(sensors[k].polygons[0], xf);
        auto overlaps = [&](const GridShape& o) {
            if (o.circle && self.circle) return CirclesOverlap(self, o);
            if (o.circle && polygon) return polygon->Meets(o);
            return SensorPairOverlaps(slot, xf, o.slot);
        };
        auto query = [&](GridShapes& in) {
            in.grid.Query(box, {self.category, self.maskBits}, [&](uint32_t id) {
                const GridShape& o = in.shapes[id];
                // The grid may return the sensor itself, and shapes on one body never meet each
                // other.
                if (o.slot == slot || o.body == self.body) return;
                // With sensors in slots 4 and 9, the query from 9 skips 4 and the query from 4
                // reports 9, so the pair is handled from one side only.
                if (o.sensor && o.slot < slot) return; // two sensors: the later one's query meets it
                if (overlaps(o)) MeetSensorPair(slot, o.slot);
            });
        };
        query(m_sensors->moving);
        query(m_sensors->fixed);
    }
    // Must follow the queries of all sensors: a pair not stamped by then counts as lost.
    EndUnseenSensorPairs();
}

// The fixed grid holds only shapes without a body component, so changes to others need no refill
// of it.
void PhysicsWorld::FixedShapeChanged(const ShapeSlot& s) {
    if (!s.bodyComponent) m_sensors->fixedChanged = true;
}

// Centre and radius are filled in only when `circle` is set, which takes a single circular part; a
// capsule made of several parts does not qualify.
GridShape PhysicsWorld::Describe(uint32_t index, const b2Shape* const* parts, int count,
                                 const b2Transform& xf) const {
    const ShapeSlot& s = m_shapes[index];
    GridShape g;
    g.slot = index;
    g.body = s.body;
    g.category = s.category;
    g.maskBits = s.maskBits;
    g.sensor = s.sensor != kNone;
    g.circle = count == 1 && parts[0]->m_type == b2Shape::e_circle;
    if (g.circle) {
        g.center = b2Mul(xf, static_cast<const b2CircleShape*>(parts[0])->m_p);
        g.radius = parts[0]->m_radius;
    }
    return g;
}

// Every live shape on a layer in `targets` that a sensor may meet: those without a body (fixed) or
// the others.
void PhysicsWorld::FillSensorGrid(GridShapes& out, PhysicsLayers::Mask targets, bool fixed) {
    out.grid.Clear();
    out.shapes.clear();
    for (uint32_t i = 0; i < m_shapes.size(); ++i) {
        const ShapeSlot& s = m_shapes[i];
        if (s.state != SlotState::Live || !(s.category & targets) || (s.bodyComponent == nullptr) != fixed)
            continue;
        const b2Shape* parts[3];
        int count = 0;
        b2Transform xf;
        if (s.sensor != kNone) {
            const SensorShape& sensor = m_sensors->shapes[s.sensor];
            for (; count < sensor.count; ++count)
                parts[count] = &sensor.Part(count);
            xf = PoseOf(m_bodies[s.body]);
        } else {
            // Without fixtures there is no geometry to place and no body to take a transform from.
            if (s.fixtureCount == 0) continue;
            for (; count < s.fixtureCount; ++count)
                parts[count] = s.fixtures[count]->GetShape();
            xf = s.fixtures[0]->GetBody()->GetTransform();
        }
        // The id given to the grid is the index the description gets in the push below, so both
        // must happen for the same shapes and in this order.
        out.grid.Insert(BoxOf(parts, count, xf), static_cast<uint32_t>(out.shapes.size()),
                        {s.category, s.maskBits});
        out.shapes.push_back(Describe(i, parts, count, xf));
    }
    out.grid.Finish();
}

// Exact test of each part against each part, stopping at the first overlap. The other shape's
// geometry comes from its sensor entry if it has one, otherwise from its Box2D fixtures.
bool PhysicsWorld::SensorPairOverlaps(uint32_t sensor, const b2Transform& xf, uint32_t other) const {
    const ShapeSlot& s = m_shapes[sensor];
    const SensorShape& mine = m_sensors->shapes[s.sensor];
    const ShapeSlot& o = m_shapes[other];
    for (int i = 0; i < mine.count; ++i) {
        if (o.sensor != kNone) {
            const SensorShape& theirs = m_sensors->shapes[o.sensor];
            const b2Transform oxf = PoseOf(m_bodies[o.body]);
            for (int j = 0; j < theirs.count; ++j)
                if (ShapesOverlap(mine.Part(i), xf, theirs.Part(j), oxf)) return true;
            continue;
        }
        for (int j = 0; j < o.fixtureCount; ++j) {
            const b2Fixture* f = o.fixtures[j];
            if (ShapesOverlap(mine.Part(i), xf, *f->GetShape(), f->GetBody()->GetTransform())) return true;
        }
    }
    return false;
}

// `a` is the querying sensor: its own lists are the ones in cache.
void PhysicsWorld::MeetSensorPair(uint32_t a, uint32_t b) {
    // Searching one side is enough, because NewPair enters a pair in the lists of both shapes.
    uint32_t p = FindPartner(a, b);
    if (p == kNone) {
        p = NewPair(a, b, true);
        m_begins.push_back(p);
    }
    // Taken only after NewPair, which may grow m_pairs and move its elements.
    Pair& pr = m_pairs[p];
    // Set rather than counted, unlike Box2D's begins: an overlap is found anew each step, and one
    // EndUnseenSensorPairs must be able to end it.
    pr.touching = 1;
    pr.seenAt = m_step;
}

// Only marks and queues. Detaching here would alter the pair lists being walked, so that waits for
// Dispatch. A pair of two sensors turns up in both lists; the second visit finds `touching` at 0
// and skips it.
void PhysicsWorld::EndUnseenSensorPairs() {
    for (const SensorShape& sensor : m_sensors->shapes)
        for (uint32_t p : m_shapes[sensor.slot].pairs) {
            Pair& pr = m_pairs[p];
            if (pr.seenAt == m_step || pr.touching <= 0) continue;
            pr.touching = 0;
            // A fresh pair has not had its begin delivered; BeginPair ends it right afterwards
            // when it no longer touches. The endQueued flag keeps a pair from entering m_ends
            // twice.
            if (!pr.fresh && !pr.endQueued) {
                pr.endQueued = true;
                m_ends.push_back(p);
            }
        }
}

// Walks the sensor list directly instead of the grids, so it works with the current poses. `first`
// marks where the caller's results begin, which keeps a shape already found through a fixture from
// being added again.
void PhysicsWorld::OverlapSensors(Vec2 center, float radius, PhysicsLayers::Mask layers,
                                  std::vector<Shape*>& out, size_t first) const {
    b2CircleShape circle;
    circle.m_p.Set(center.x, center.y);
    circle.m_radius = std::max(radius, 0.0f);
    b2Transform identity;
    identity.SetIdentity();
    for (const SensorShape& sensor : m_sensors->shapes) {
        const ShapeSlot& s = m_shapes[sensor.slot];
        if (s.state != SlotState::Live || !(s.category & layers)) continue;
        const b2Transform xf = PoseOf(m_bodies[s.body]);
        for (int k = 0; k < sensor.count; ++k) {
            if (!b2TestOverlap(&circle, 0, &sensor.Part(k), 0, identity, xf)) continue;
            bool seen = false;
            for (size_t i = first; i < out.size() && !seen; ++i)
                seen = out[i] == s.shape;
            if (!seen) out.push_back(s.shape);
            // One overlapping part settles the shape.
            break;
        }
    }
}

// `fraction` comes in as the limit to beat and goes out as the nearest hit. When no sensor is
// closer, it and `hit` stay untouched and the result is false, so the caller's earlier hit
// survives.
bool PhysicsWorld::RaycastSensors(Vec2 origin, Vec2 end, PhysicsLayers::Mask layers, float& fraction,
                                  RaycastHit2D& hit) const {
    b2RayCastInput input;
    input.p1.Set(origin.x, origin.y);
    input.p2.Set(end.x, end.y);
    bool found = false;
    for (const SensorShape& sensor : m_sensors->shapes) {
        const ShapeSlot& s = m_shapes[sensor.slot];
        if (s.state != SlotState::Live || !(s.category & layers)) continue;
        const b2Transform xf = PoseOf(m_bodies[s.body]);
        for (int k = 0; k < sensor.count; ++k) {
            input.maxFraction = fraction;
            b2RayCastOutput output;
            // A tie does not replace the earlier hit, so a fixture at the same fraction wins over
            // a sensor.
            if (!sensor.Part(k).RayCast(&output, input, xf, 0) || output.fraction >= fraction) continue;
            fraction = output.fraction;
            hit.shape = s.shape;
            hit.point = origin + (end - origin) * fraction;
            hit.normal = {output.normal.x, output.normal.y};
            found = true;
        }
    }
    return found;
}

} // namespace engine
