// Transform and field sync between the scene and Box2D: teleports and edits before the step, the
// simulated poses written back after it.
#include <box2d/box2d.h>

#include <cmath>

#include "engine/core/Entity.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Prefetch.h"
#include "engine/physics/SensorShapes.h"
#include "engine/physics/ShapeBuilder.h"

namespace engine {

using namespace physics_detail;

// Walks the slots by index because a slot can be retired and re-added inside the loop. This pass
// has to come before SyncShapes: the placementDirty marks it leaves are consumed there, and in the
// other order a rescaled object would keep its old fixtures for one more sync.
void PhysicsWorld::SyncBodies() {
    for (uint32_t bi = 0; bi < m_bodies.size(); ++bi) {
        if (bi + kPrefetchAhead < m_bodies.size()) {
            const BodySlot& next = m_bodies[bi + kPrefetchAhead];
            if (next.state == SlotState::Live) {
                Prefetch(&next.owner->transform, sizeof(Transform));
                Prefetch(next.bodyComponent, sizeof(Body));
            }
        }
        BodySlot& b = m_bodies[bi];
        b.shapeChanged = false;
        if (b.state != SlotState::Live) continue;
        if (Body* rb = b.bodyComponent) {
            if (rb->bodyType != b.type || WantsSensing(*rb) != b.sensing) {
                // Box2D's SetType would end contacts inside the call; rebuild instead.
                RetireBody(bi);
                // Re-adds only a component that is still live and holds no slot. The loop then
                // moves on without touching `b` again, since the slot it refers to has just been
                // retired.
                if (rb->IsLive() && rb->m_slot.value == 0) AddBody(*rb);
                continue;
            }
            SyncBodyFields(bi, *rb);
        }
        // Runs for slots without a Body component too, so static shapes follow their objects when
        // those are moved.
        SyncPose(b);
        // A new scale, skew or mirroring alters how each shape sits in the body frame even if the
        // shape's own fields are untouched, so all of the body's shapes are marked.
        if (b.shapeChanged)
            for (uint32_t ci : b.shapes)
                m_shapes[ci].placementDirty = true;
    }
}

// Pushes only fields that differ from the copies cached in the slot, and each setter call
// refreshes its cache in the same expression. Kinematic bodies skip gravity and drag, but get
// their velocities set on every sync.
void PhysicsWorld::SyncBodyFields(uint32_t index, Body& rb) {
    BodySlot& b = m_bodies[index];
    b2Body* body = b.body;
    if (!body) return; // overlap-only: its fields are read where it moves
    bool kinematic = b.type == BodyType::Kinematic;
    if (!kinematic) {
        if (rb.gravityScale != b.gravityScale) body->SetGravityScale(b.gravityScale = rb.gravityScale);
        if (rb.linearDrag != b.linearDrag) body->SetLinearDamping(b.linearDrag = rb.linearDrag);
        if (rb.angularDrag != b.angularDrag) body->SetAngularDamping(b.angularDrag = rb.angularDrag);
    }
    bool massChanged = rb.mass != b.mass;
    if (rb.freezeRotation != b.fixedRotation) {
        body->SetFixedRotation(b.fixedRotation = rb.freezeRotation); // resets the mass data
        massChanged = true;
    }
    // Must come after SetFixedRotation, so that the mass Box2D has just reset is worked out again.
    if (massChanged) MarkDirty(index, true, false);
    if (kinematic) {
        // Contacts may have nudged it during the last step; it keeps the velocity it was given.
        body->SetLinearVelocity({rb.m_velocity.value.x, rb.m_velocity.value.y});
        body->SetAngularVelocity(rb.m_angularVelocity.value);
    }
}

// Teleports the body when game code moved its object since the last sync.
void PhysicsWorld::SyncPose(BodySlot& b) {
    Transform& t = b.owner->transform;
    // The change count alone settles the matter only for a root object. A parented one is
    // decomposed on every sync, since an ancestor may have moved it.
    if (!t.Parent() && t.ChangeCount() == b.seenChange) return;
    b.seenChange = t.ChangeCount();
    Pose2D pose = Decompose(t.World2D());
    // The residual is what remains of the world matrix once position and rotation are taken out. A
    // body cannot carry it, so it goes into the fixtures.
    if (!SameResidual(pose.s, b.shape)) {
        for (int i = 0; i < 4; ++i)
            b.shape[i] = pose.s[i];
        b.shapeChanged = true;
    }
    // Decompose yields an angle within one turn while b.angle may have run past it, so the
    // shortest turn is added instead of assigning the angle. With b.angle at 7.0 and a pose angle
    // of 0.817, the difference of -6.183 wraps to 0.1 and the body goes to 7.1 instead of spinning
    // back a full turn.
    float turn = WrapAngle(pose.angle - b.angle);
    Vec2 d = pose.position - b.position;
    // The tolerance grows with the distance from the origin, as float rounding does: at (100, 50)
    // it is 0.00016. Smaller differences leave b.position alone, so slow creep adds up against the
    // old value until it counts as a move.
    float tol = 1e-5f + 1e-6f * (std::fabs(b.position.x) + std::fabs(b.position.y));
    if (std::fabs(d.x) <= tol && std::fabs(d.y) <= tol && std::fabs(turn) <= 1e-5f) return;
    b.position = pose.position;
    b.angle += turn;
    if (b.body) b.body->SetTransform({b.position.x, b.position.y}, b.angle);
    if (!b.bodyComponent) m_sensors->fixedChanged = true;
}

void PhysicsWorld::SyncShapes() {
    for (uint32_t ci = 0; ci < m_shapes.size(); ++ci) {
        if (ci + kPrefetchAhead < m_shapes.size()) {
            const ShapeSlot& next = m_shapes[ci + kPrefetchAhead];
            if (next.state == SlotState::Live) {
                Prefetch(next.shape, 160);
                if (next.object != next.owner) Prefetch(&next.object->transform, sizeof(Transform));
            }
        }
        if (m_shapes[ci].state == SlotState::Live) SyncShape(ci);
    }
}

void PhysicsWorld::SyncShape(uint32_t index) {
    ShapeSlot& s = m_shapes[index];
    const Shape& c = *s.shape;
    if (c.isSensor != s.trigger) {
        RebuildShape(index); // its contacts end; the new kind reports them afresh
        return;
    }
    // Copied and cleared up front, so the mark is used once whichever path the rest takes.
    bool placementDirty = s.placementDirty;
    s.placementDirty = false;
    if (s.object != s.owner) {
        bool found = false;
        uint32_t sig = ChainSignature(s.object, s.owner, found);
        if (!found) {
            RebuildShape(index); // moved out from under its body
            return;
        }
        // A different signature means something between the shape's object and its body changed,
        // so the cached placement can no longer be relied on.
        if (sig != s.chain) {
            s.chain = sig;
            placementDirty = true;
        }
    } else if (!s.bodyComponent) {
        const Transform* parent = s.object->transform.Parent();
        // The search for a body above runs only when the direct parent differs from the one last
        // seen, which spares static shapes a walk up the hierarchy on each sync.
        if (parent != s.parent) {
            s.parent = parent;
            if (NearestBody(s.object)) {
                RebuildShape(index); // moved under a body
                return;
            }
        }
    }

    // A layer without a bit of its own falls back to layer 0.
    int layer = PhysicsLayers::Bit(c.layer) ? c.layer : 0;
    uint16_t category = PhysicsLayers::Bit(layer);
    // Both the shape's mask and the matrix row must allow a layer: mask 0110 with row 0011 leaves
    // 0010.
    uint16_t maskBits = c.mask & m_layers.CollisionMask(layer);
    if (category != s.category || maskBits != s.maskBits) {
        b2Filter filter;
        filter.categoryBits = s.category = category;
        filter.maskBits = s.maskBits = maskBits;
        FixedShapeChanged(s);
        for (int k = 0; k < s.fixtureCount; ++k)
            s.fixtures[k]->SetFilterData(filter);
    }
    if (c.density != s.density || c.friction != s.friction || c.bounciness != s.bounciness) {
        for (int k = 0; k < s.fixtureCount; ++k) {
            s.fixtures[k]->SetDensity(c.density);
            s.fixtures[k]->SetFriction(c.friction);
            s.fixtures[k]->SetRestitution(c.bounciness);
        }
        // Box2D's SetDensity does not recompute the body's mass, hence the mark. The comparison
        // has to precede the next line, which overwrites the cached density.
        if (c.density != s.density) MarkDirty(s.body, true, false);
        s.density = c.density;
        s.friction = c.friction;
        s.bounciness = c.bounciness;
    }

    ShapeGeometry g = c.Geometry();
    // Placement is recomputed only when marked. A plain geometry edit reuses the cached one and
    // avoids decomposing the world matrices.
    if (placementDirty) {
        Affine2D place = PlacementOf(s);
        if (!(g == s.geometry) || !NearlyEqual(place, s.placement)) UpdateShapes(s, g, place);
    } else if (!(g == s.geometry)) {
        UpdateShapes(s, g, s.placement);
    }
}

// A shape on the body's own object needs just the residual, as its origin is the body's origin;
// one further down needs its full offset and rotation relative to the body.
Affine2D PhysicsWorld::PlacementOf(const ShapeSlot& s) const {
    Pose2D owner = Decompose(s.owner->transform.World2D());
    return s.object == s.owner ? ResidualOf(owner) : PlaceInBody(owner, s.object->transform.World2D());
}

// Reshapes the fixtures in place: contacts survive, and the new size counts from the next step.
void PhysicsWorld::UpdateShapes(ShapeSlot& s, const ShapeGeometry& g, const Affine2D& placement) {
    ShapeParts parts;
    BuildParts(g, placement, parts);
    // Fixtures are neither created nor destroyed here, so an edit has to keep the number of parts
    // and the kind of each: WritePart casts the fixture's existing shape according to the part.
    assert(s.sensor != kNone || parts.count == s.fixtureCount);
    // The slot index comes from pointer arithmetic, so `s` must be an element of m_shapes and not
    // a copy.
    if (s.sensor != kNone) UpdateSensorShape(static_cast<uint32_t>(&s - m_shapes.data()), parts);
    for (int k = 0; k < parts.count && k < s.fixtureCount; ++k)
        WritePart(parts.part[k], *s.fixtures[k]->GetShape());
    s.geometry = g;
    s.placement = placement;
    FixedShapeChanged(s);
    MarkDirty(s.body, true, true);
}

void PhysicsWorld::ApplyMoves(float dt) {
    for (const SlotRef& r : m_moves) {
        BodySlot& b = m_bodies[r.index];
        // The generation check drops requests whose slot has since been reused by another body.
        if (b.gen != r.gen || b.state != SlotState::Live || !b.bodyComponent) continue;
        Body& rb = *b.bodyComponent;
        if (!rb.m_moveRequested.value) continue;
        // Clearing the flag makes a second queue entry for the same body fall through the test
        // above.
        rb.m_moveRequested = false;
        if (b.type == BodyType::Static) continue;
        Vec2 target = rb.m_moveTarget;
        if (b.sensing) {
            b.sensingMove = true;
            b.moveTarget = target;
            continue;
        }
        b2Vec2 p = b.body->GetPosition();
        // Saved once per move: a further request before WriteBack would otherwise store the move's
        // own velocity as the one to restore.
        if (!b.moving) {
            b2Vec2 v = b.body->GetLinearVelocity();
            b.savedVelocity = b.type == BodyType::Kinematic ? rb.m_velocity.value : Vec2{v.x, v.y};
            b.moving = true;
        }
        b.body->SetLinearVelocity({(target.x - p.x) / dt, (target.y - p.y) / dt});
    }
    m_moves.clear();
}

bool PhysicsWorld::SomethingCanTunnel(float dt) const {
    for (const BodySlot& b : m_bodies) {
        if (b.state != SlotState::Live || !b.body || b.size <= 0 || b.type != BodyType::Dynamic) continue;
        const float reach = kTunnelShare * b.size / dt;
        // True when the distance covered in `dt` exceeds kTunnelShare of the body's size;
        // comparing squares avoids a root per body.
        if (b.body->GetLinearVelocity().LengthSquared() > reach * reach) return true;
    }
    return false;
}

void PhysicsWorld::WriteBack() {
    for (size_t bi = 0; bi < m_bodies.size(); ++bi) {
        if (bi + kPrefetchAhead < m_bodies.size()) {
            const BodySlot& next = m_bodies[bi + kPrefetchAhead];
            if (next.state == SlotState::Live) {
                Prefetch(next.body, 192);
                Prefetch(&next.owner->transform, sizeof(Transform));
            }
        }
        BodySlot& b = m_bodies[bi];
        if (b.state != SlotState::Live || !b.bodyComponent || b.type == BodyType::Static) continue;
        // Restored before the teleport check below, so a body that is skipped there does not keep
        // its move velocity.
        if (b.moving) {
            b.body->SetLinearVelocity({b.savedVelocity.x, b.savedVelocity.y});
            b.moving = false;
        }
        Transform& t = b.owner->transform;
        // Moved by a callback since the sync: that teleport wins at the next step.
        if (!t.Parent() && t.ChangeCount() != b.seenChange) continue;
        const b2Vec2 p = b.body ? b.body->GetPosition() : b2Vec2(b.simPosition.x, b.simPosition.y);
        float angle = b.body ? b.body->GetAngle() : b.simAngle;
        // The exact comparison leaves resting bodies' transforms unwritten, so their change counts
        // stay put and the next SyncPose can return early.
        if (p.x != b.position.x || p.y != b.position.y) {
            if (!t.Parent()) {
                t.SetLocalPosition({p.x, p.y, t.LocalPosition().z});
            } else {
                t.SetPosition({p.x, p.y, t.Position().z});
            }
            b.position = {p.x, p.y};
        }
        if (angle != b.angle) {
            // Turn about world z on top of the object's rotation, so a mirrored facing is kept.
            if (!b.fixedRotation)
                t.SetRotation(Quat::AxisAngle({0, 0, 1}, (angle - b.angle) * kRad2Deg) * t.Rotation());
            b.angle = angle;
        }
        // Taken after the writes above, so they are not mistaken for a teleport by game code.
        b.seenChange = t.ChangeCount();
    }
}

} // namespace engine
