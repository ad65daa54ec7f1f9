// Slots, and building and tearing down Box2D bodies and fixtures. Tear-down is two-phase: a retired
// slot stops taking part at once (its contacts end, with exit callbacks), while its Box2D objects
// are destroyed at the start of the next step, outside any contact dispatch.
#include <box2d/box2d.h>

#include <algorithm>
#include <cassert>

#include "engine/core/Entity.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SensorShapes.h"
#include "engine/physics/ShapeBuilder.h"

namespace engine {

using namespace physics_detail;

namespace {
// Half the smallest extent of the body's solid fixtures (0 when it has none).
float SolidSize(const b2Body& body) {
    float size = 0;
    for (const b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) {
        // Sensors do not block anything, so they do not count towards the size.
        if (f->IsSensor()) continue;
        b2AABB box;
        // Measured at angle 0 in the body's own frame, so the result does not change as the body
        // turns. GetExtents gives half-widths: a circle of radius 0.5 yields 0.5.
        f->GetShape()->ComputeAABB(&box, b2Transform({0, 0}, b2Rot(0)), 0);
        const b2Vec2 extent = box.GetExtents();
        const float half = std::min(extent.x, extent.y);
        size = size == 0 ? half : std::min(size, half);
    }
    return size;
}

// Kinematic bodies are dynamic in Box2D (so every pair reports); this mass keeps them unmoved.
constexpr float kKinematicMass = 1e6f;
// Pair entries a freed shape slot keeps room for. A slot serves many shapes in turn over a run, and
// kept whole its lists would hold the most pairs any of them ever had (a wall or a blast in a crowd).
constexpr size_t kKeptPairRoom = 16;

void ReleaseRoom(std::vector<uint32_t>& list) {
    list.clear();
    // Clearing keeps the capacity, so a list with room for more than 16 entries is swapped with an
    // empty one to give its memory back.
    if (list.capacity() > kKeptPairRoom) std::vector<uint32_t>().swap(list);
}
} // namespace

uint32_t PhysicsWorld::AllocShape(Shape& c) {
    uint32_t index;
    if (!m_freeShapes.empty()) {
        index = m_freeShapes.back();
        m_freeShapes.pop_back();
    } else {
        index = static_cast<uint32_t>(m_shapes.size());
        // Growing the vector can move every slot, so a ShapeSlot reference must not be held across
        // a call to AllocShape.
        m_shapes.emplace_back();
    }
    ShapeSlot& s = m_shapes[index];
    s.shape = &c;
    s.object = &c.entity();
    s.owner = nullptr;
    s.bodyComponent = nullptr;
    s.state = SlotState::Pending;
    s.placementDirty = false;
    s.body = kNone;
    s.fixtureCount = 0;
    s.sensor = kNone;
    s.pairs.clear();
    s.partners.clear();
    c.m_physics = this;
    c.m_slot = index + 1;
    m_pendingShapes.push_back({index, s.gen});
    return index;
}

void PhysicsWorld::FreeShape(uint32_t index) {
    ShapeSlot& s = m_shapes[index];
    s.shape = nullptr;
    s.object = nullptr;
    s.state = SlotState::Free;
    s.body = kNone;
    s.fixtureCount = 0;
    ReleaseRoom(s.pairs);
    ReleaseRoom(s.partners);
    // References queued for the old occupant stop matching: one queued with generation 4 now meets
    // 5, and BuildPending passes over it.
    ++s.gen;
    m_freeShapes.push_back(index);
}

uint32_t PhysicsWorld::AllocBody(Entity* owner, Body* rb) {
    uint32_t index;
    if (!m_freeBodies.empty()) {
        index = m_freeBodies.back();
        m_freeBodies.pop_back();
    } else {
        index = static_cast<uint32_t>(m_bodies.size());
        m_bodies.emplace_back();
    }
    BodySlot& b = m_bodies[index];
    // The slot is reset as a whole, but the generation must survive to keep old references
    // invalid. The shape list is moved out and back to reuse its memory.
    uint32_t gen = b.gen;
    std::vector<uint32_t> shapes = std::move(b.shapes);
    b = BodySlot{};
    b.gen = gen;
    b.shapes = std::move(shapes);
    b.shapes.clear();
    b.owner = owner;
    b.bodyComponent = rb;
    b.state = SlotState::Pending;
    // A static body made for a lone shape has no component and is not queued; BuildShape builds it
    // straight away.
    if (rb) {
        rb->m_physics = this;
        rb->m_slot = index + 1;
        m_pendingBodies.push_back({index, gen});
    }
    return index;
}

// Ends the shape's part in the simulation now. Both sides hear the exit while their objects are
// active: a disabled shape's own object still gets told, a deactivated one does not.
void PhysicsWorld::RetireShape(uint32_t index) {
    ++m_retirements;
    // Taken before the shape pointer is cleared, because the exit callbacks still need it.
    Side self = SideOf(index);
    DropSensorShape(index);
    if (m_shapes[index].state == SlotState::Live) FixedShapeChanged(m_shapes[index]);
    ShapeSlot& s = m_shapes[index];
    s.shape = nullptr;
    s.state = SlotState::Retired;
    m_retiredShapes.push_back(index);
    if (s.body != kNone) {
        BodySlot& b = m_bodies[s.body];
        // Without a component the body exists for this one shape and goes with it.
        if (!b.bodyComponent) {
            if (b.state == SlotState::Live) {
                b.state = SlotState::Retired;
                m_retiredBodies.push_back(s.body);
            }
        } else if (b.state == SlotState::Live) {
            // The last entry fills the gap: removing position 1 from {7, 8, 9} leaves {7, 9}, and
            // shape 9 now records position 1. A body that is itself retired skips this, since
            // FlushRetired empties its list.
            uint32_t last = b.shapes.back();
            b.shapes[s.indexInBody] = last;
            m_shapes[last].indexInBody = s.indexInBody;
            b.shapes.pop_back();
            MarkDirty(s.body, true, false);
        }
    }
    size_t from = m_endings.size();
    // Every pair is detached and copied into an ending before any callback runs, so callbacks
    // never meet a half-emptied list. The loop relies on DetachPair taking the pair out of
    // s.pairs.
    while (!s.pairs.empty()) {
        uint32_t p = s.pairs.back();
        const Pair& pr = m_pairs[p];
        int me = pr.slot[0] == index ? 0 : 1;
        Ending e{};
        e.side[me] = self;
        e.side[1 - me] = SideOf(pr.slot[1 - me]);
        // One bit per side: with told = 2 and this shape as side 0, only the other side has heard
        // the enter.
        e.told[me] = (pr.told & (1 << me)) != 0;
        e.told[1 - me] = (pr.told & (1 << (1 - me))) != 0;
        e.trigger = pr.trigger;
        DetachPair(p);
        m_endings.push_back(e);
    }
    // Must stay last: a callback may add shapes and grow m_shapes, which would leave s dangling.
    DeliverEndings(from);
}

// A new identity for a shape that stays active: the old one ends its contacts, the new one is
// built at the next step and reports its overlaps as new.
void PhysicsWorld::RebuildShape(uint32_t index) {
    Shape* c = m_shapes[index].shape;
    if (!c) return;
    AllocShape(*c); // first, so a callback that disables it frees the new slot
    // The component already points at its new slot, and retiring by index leaves that number
    // alone.
    RetireShape(index);
}

void PhysicsWorld::RetireBody(uint32_t index) {
    BodySlot& b = m_bodies[index];
    Body* rb = b.bodyComponent;
    if (rb) {
        // While simulated, a dynamic body's velocity lives in Box2D. Copying it back lets
        // BuildBody start from it if the component is added again.
        if (rb->m_body.value && b.type == BodyType::Dynamic) {
            b2Vec2 v = rb->m_body.value->GetLinearVelocity();
            rb->m_velocity = Vec2{v.x, v.y};
            rb->m_angularVelocity = rb->m_body.value->GetAngularVelocity();
        }
        // A MovePosition velocity lasts only for its step, so the component gets back the one
        // saved before it.
        if (b.moving) rb->m_velocity = b.savedVelocity;
        rb->m_body = nullptr;
        rb->m_sensing = false;
        rb->m_slot = 0;
        rb->m_moveRequested = false;
    }
    // Never built, so it has no shapes to rebuild and was not counted as kinematic; only its slot
    // remains to be flushed.
    if (b.state == SlotState::Pending) {
        b.state = SlotState::Retired;
        b.bodyComponent = nullptr;
        m_retiredBodies.push_back(index);
        return;
    }
    if (b.state != SlotState::Live) return;
    // Set before the shapes are rebuilt, so that RetireShape neither edits b.shapes nor marks this
    // body dirty.
    b.state = SlotState::Retired;
    m_retiredBodies.push_back(index);
    if (b.type == BodyType::Kinematic) --m_kinematicCount;
    size_t from = m_scratchSlots.size();
    // Rebuilding runs exit callbacks, which may add bodies and move b, or retire another body and
    // enter here again. Each call therefore works on its own range of the shared scratch list.
    m_scratchSlots.insert(m_scratchSlots.end(), b.shapes.begin(), b.shapes.end());
    size_t to = m_scratchSlots.size();
    for (size_t k = from; k < to; ++k) {
        uint32_t ci = m_scratchSlots[k];
        // An earlier callback in this loop may have retired this shape already. Those rebuilt look
        // for their next nearest body at the next step.
        if (m_shapes[ci].state == SlotState::Live && m_shapes[ci].body == index) RebuildShape(ci);
    }
    m_scratchSlots.resize(from);
    // Indexed afresh because the callbacks may have moved the slots and left b dangling.
    m_bodies[index].bodyComponent = nullptr; // the component may be deleted before the flush
}

// The search starts at the object itself, so its own body wins over one on a parent.
Body* PhysicsWorld::NearestBody(Entity* obj) const {
    for (Entity* g = obj; g; g = g->transform.Parent() ? &g->transform.Parent()->entity() : nullptr)
        for (Component* comp : g->Components()) {
            // Compares the exact type, so a class derived from Body would not match.
            if (typeid(*comp) != typeid(Body)) continue;
            auto* rb = static_cast<Body*>(comp);
            // A body that is unregistered, in another world or not live is passed over, and the
            // search goes on upwards.
            if (rb->m_slot.value != 0 && rb->m_physics.value == this && rb->IsLive()) return rb;
        }
    return nullptr;
}

// A body that appears takes over the shapes below it that had no nearer body.
void PhysicsWorld::RebindSubtree(Body& rb) {
    size_t from = m_scratchShapes.size();
    rb.entity().FindAllInChildren<Shape>(m_scratchShapes);
    size_t to = m_scratchShapes.size();
    for (size_t k = from; k < to; ++k) {
        Shape* c = m_scratchShapes[k];
        if (c->m_slot.value == 0 || c->m_physics.value != this) continue;
        uint32_t ci = c->m_slot.value - 1;
        const ShapeSlot& s = m_shapes[ci];
        // Pending shapes need no rebuild, as BuildShape looks up their body when it runs.
        if (s.state != SlotState::Live) continue;
        bool onThis = s.body != kNone && m_bodies[s.body].bodyComponent == &rb;
        // A shape with a nearer body further down keeps that one.
        if (!onThis && NearestBody(s.object) == &rb) RebuildShape(ci);
    }
    m_scratchShapes.resize(from);
}

// Folds the change counts from the object up to, but not including, the owner into one number, so
// a change in between shows as a different result. Counts 3 and then 5 give 4, then 4 * 31 + 6 =
// 130; a shape on the owner itself gives 0.
uint32_t PhysicsWorld::ChainSignature(Entity* obj, Entity* owner, bool& found) const {
    uint32_t sig = 0;
    const Transform* stop = &owner->transform; // compared, never read: the owner is not touched
    for (const Transform* t = &obj->transform; t; t = t->Parent()) {
        if (t == stop) {
            found = true;
            return sig;
        }
        sig = sig * 31u + t->ChangeCount() + 1u;
    }
    // The walk passed the root, so the owner is no longer an ancestor of the object.
    found = false;
    return sig;
}

void PhysicsWorld::BuildPending() {
    for (size_t k = 0; k < m_pendingBodies.size(); ++k) {
        SlotRef r = m_pendingBodies[k];
        // An entry whose slot was freed or reused since it was queued fails the generation check
        // and is dropped.
        if (m_bodies[r.index].gen == r.gen && m_bodies[r.index].state == SlotState::Pending)
            BuildBody(r.index);
    }
    m_pendingBodies.clear();
    for (size_t k = 0; k < m_pendingShapes.size(); ++k) {
        SlotRef r = m_pendingShapes[k];
        const ShapeSlot& s = m_shapes[r.index];
        if (s.gen == r.gen && s.state == SlotState::Pending && s.shape) BuildShape(r.index);
    }
    m_pendingShapes.clear();
}

void PhysicsWorld::BuildBody(uint32_t index) {
    BodySlot& b = m_bodies[index];
    Body* rb = b.bodyComponent;
    Pose2D pose = Decompose(b.owner->transform.World2D());
    BodyType type = rb ? rb->bodyType : BodyType::Static;
    b2BodyDef def;
    def.type = type == BodyType::Static ? b2_staticBody : b2_dynamicBody;
    def.position.Set(pose.position.x, pose.position.y);
    def.angle = pose.angle;
    def.userData.pointer = index;
    // The tag shares the value with the index, so code reading the index back has to mask it off.
    if (type == BodyType::Kinematic) def.userData.pointer |= kKinematicTag;
    if (rb) {
        bool kinematic = type == BodyType::Kinematic;
        def.fixedRotation = rb->freezeRotation;
        // Box2D treats a kinematic body as dynamic, so gravity and damping are zeroed to keep them
        // from changing its velocity.
        def.gravityScale = kinematic ? 0.0f : rb->gravityScale;
        def.linearDamping = kinematic ? 0.0f : rb->linearDrag;
        def.angularDamping = kinematic ? 0.0f : rb->angularDrag;
        def.linearVelocity.Set(rb->m_velocity.value.x, rb->m_velocity.value.y);
        def.angularVelocity = rb->m_angularVelocity.value;
        b.gravityScale = def.gravityScale;
        b.fixedRotation = def.fixedRotation;
        b.mass = rb->mass;
        b.linearDrag = rb->linearDrag;
        b.angularDrag = rb->angularDrag;
        if (kinematic) ++m_kinematicCount;
    }
    b.sensing = rb && WantsSensing(*rb);
    // An overlap-only body leaves this null, so later code has to check it before use.
    b.body = b.sensing ? nullptr : m_world->CreateBody(&def);
    b.type = type;
    b.state = SlotState::Live;
    b.position = pose.position;
    b.angle = pose.angle;
    for (int i = 0; i < 4; ++i)
        b.shape[i] = pose.s[i];
    // Recorded together with the pose, so the sync can tell later changes by game code from the
    // state built here.
    b.seenChange = b.owner->transform.ChangeCount();
    if (rb && b.sensing) {
        rb->m_sensing = true; // its velocity and pending force stay on the component
    } else if (rb) {
        rb->m_body = b.body;
        Vec2 f = rb->m_pendingForce;
        // Force requested before the body existed is applied once and then cleared; for other body
        // types it is discarded.
        if (type == BodyType::Dynamic && (f.x != 0 || f.y != 0)) b.body->ApplyForceToCenter({f.x, f.y}, true);
        rb->m_pendingForce = Vec2{};
    }
    // No fixtures are attached yet, so the mass is left to FixDirtyBodies.
    MarkDirty(index, true, false);
}

void PhysicsWorld::BuildShape(uint32_t index) {
    Entity* obj = m_shapes[index].object;
    Body* rb = NearestBody(obj);
    uint32_t bi;
    if (rb) {
        bi = rb->m_slot.value - 1;
        if (m_bodies[bi].state == SlotState::Pending) BuildBody(bi);
    } else {
        // With no body above it, the shape gets a static body of its own at its object's pose.
        bi = AllocBody(obj, nullptr);
        BuildBody(bi);
    }
    // References are taken only now, because AllocBody may have moved the body slots.
    ShapeSlot& s = m_shapes[index];
    BodySlot& b = m_bodies[bi];
    const Shape& c = *s.shape;
    // The slot must name its body and owner before PlacementOf works out the shape's frame
    // relative to them.
    s.body = bi;
    s.owner = b.owner;
    s.bodyComponent = b.bodyComponent;
    Affine2D place = PlacementOf(s);
    ShapeGeometry g = c.Geometry();
    ShapeParts parts;
    BuildParts(g, place, parts);

    assert(PhysicsLayers::Bit(c.layer) && "shape layer out of range");
    int layer = PhysicsLayers::Bit(c.layer) ? c.layer : 0; // misuse falls back to Default
    if (b.sensing) BuildSensorShape(index, parts);
    b2FixtureDef def;
    def.density = c.density;
    def.friction = c.friction;
    def.restitution = c.bounciness;
    def.isSensor = c.isSensor;
    def.filter.categoryBits = PhysicsLayers::Bit(layer);
    // A layer must be allowed by both the shape's mask and the matrix row: 0x0007 with 0x0005
    // leaves 0x0005.
    def.filter.maskBits = c.mask & m_layers.CollisionMask(layer);
    def.userData.pointer = index;
    for (int k = 0; k < parts.count && !b.sensing; ++k) {
        b2CircleShape circle;
        b2PolygonShape polygon;
        if (parts.part[k].circle) {
            WritePart(parts.part[k], circle);
            def.shape = &circle;
        } else {
            WritePart(parts.part[k], polygon);
            def.shape = &polygon;
        }
        // Box2D clones the shape, so the locals may go out of scope after this call.
        s.fixtures[k] = b.body->CreateFixture(&def);
    }
    s.fixtureCount = b.sensing ? 0 : static_cast<uint8_t>(parts.count);
    s.trigger = c.isSensor;
    s.geometry = g;
    s.placement = place;
    s.category = def.filter.categoryBits;
    s.maskBits = def.filter.maskBits;
    s.density = c.density;
    s.friction = c.friction;
    s.bounciness = c.bounciness;
    bool found = false;
    // The owner is the object or one of its ancestors here, so the result of found is not needed.
    s.chain = ChainSignature(obj, b.owner, found);
    s.parent = obj->transform.Parent();
    // Remembered so that RetireShape can remove the entry without searching the list.
    s.indexInBody = static_cast<uint32_t>(b.shapes.size());
    b.shapes.push_back(index);
    s.state = SlotState::Live;
    FixedShapeChanged(s);
    MarkDirty(bi, true, false);
}

void PhysicsWorld::FlushRetired() {
    // Shapes go before bodies, while each slot still names its body. Fixtures of a retired body
    // are skipped because DestroyBody takes them along.
    for (uint32_t ci : m_retiredShapes) {
        ShapeSlot& s = m_shapes[ci];
        if (s.body != kNone) {
            BodySlot& b = m_bodies[s.body];
            if (b.state == SlotState::Live && b.body) {
                for (int k = 0; k < s.fixtureCount; ++k)
                    b.body->DestroyFixture(s.fixtures[k]);
                MarkDirty(s.body, true, false);
            }
        }
        FreeShape(ci);
    }
    m_retiredShapes.clear();
    for (uint32_t bi : m_retiredBodies) {
        BodySlot& b = m_bodies[bi];
        // Null for overlap-only bodies and for those retired before they were built.
        if (b.body) m_world->DestroyBody(b.body);
        b.body = nullptr;
        b.owner = nullptr;
        b.bodyComponent = nullptr;
        b.shapes.clear();
        b.state = SlotState::Free;
        // The index may still be in m_dirtyBodies and be listed twice once the slot is reused; the
        // second visit finds the flags cleared.
        b.queued = false;
        ++b.gen;
        m_freeBodies.push_back(bi);
    }
    m_retiredBodies.clear();
}

void PhysicsWorld::MarkDirty(uint32_t index, bool mass, bool resync) {
    BodySlot& b = m_bodies[index];
    // Requests add up until the next fix, so a later call passing false does not cancel an earlier
    // one.
    b.massDirty |= mass;
    b.resync |= resync;
    if (!b.queued) {
        b.queued = true;
        m_dirtyBodies.push_back(index);
    }
}

void PhysicsWorld::FixDirtyBodies() {
    for (uint32_t bi : m_dirtyBodies) {
        BodySlot& b = m_bodies[bi];
        b.queued = false;
        if (b.state != SlotState::Live || !b.body) continue;
        if (b.massDirty) {
            // Done once here, however many fixtures were added or removed since the last step.
            FixMass(b);
            b.size = SolidSize(*b.body);
        }
        // Box2D refreshes a reshaped fixture's broad-phase box only when its body moves.
        if (b.resync) b.body->SetTransform(b.body->GetPosition(), b.body->GetAngle());
        b.massDirty = b.resync = false;
    }
    m_dirtyBodies.clear();
}

void PhysicsWorld::FixMass(BodySlot& b) {
    if (b.body->GetType() != b2_dynamicBody || !b.bodyComponent) return;
    // Recomputes mass, centre and inertia from the fixtures' densities, so the scaling below does
    // not build on an earlier override.
    b.body->ResetMassData();
    b.mass = b.bodyComponent->mass;
    float target = b.type == BodyType::Kinematic ? kKinematicMass : b.bodyComponent->mass;
    // A mass of zero or less keeps the values that follow from the densities.
    if (target <= 0) return;
    b2MassData md;
    b.body->GetMassData(&md);
    // Inertia scales with mass: fixtures weighing 2 with inertia 0.5, set to mass 6, give ratio 3
    // and inertia 1.5. Without any fixture mass the inertia stays as it is, which avoids a
    // division by zero.
    float ratio = md.mass > 0 ? target / md.mass : 1.0f;
    md.mass = target;
    md.I *= ratio;
    b.body->SetMassData(&md);
}

} // namespace engine
