/*
 * Runs the physics step in a fixed order and holds the hooks through which shapes and bodies join
 * and leave it. A step brings game-side edits into Box2D, simulates while contacts are only
 * buffered, writes poses back and last turns the buffer into callbacks. Components store their
 * slot index plus one, so zero means not registered; slots point back at the components, and the
 * destructor cuts those links.
 */
#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <chrono>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/physics/SensorShapes.h"

namespace engine {

// Only buffers: game code never runs inside a Box2D step.
class PhysicsWorld::Listener final : public b2ContactListener {
  public:
    explicit Listener(PhysicsWorld& owner) : m_owner(owner) {}
    void BeginContact(b2Contact* contact) override { m_owner.OnBox2DContact(contact, true); }
    void EndContact(b2Contact* contact) override { m_owner.OnBox2DContact(contact, false); }
    void PreSolve(b2Contact* contact, const b2Manifold*) override {
        if (m_owner.m_kinematicCount > 0) m_owner.DisableKinematicContact(contact);
    }

  private:
    PhysicsWorld& m_owner;
};

PhysicsWorld::PhysicsWorld()
    : m_world(std::make_unique<b2World>(b2Vec2(0, 0))), m_listener(std::make_unique<Listener>(*this)),
      m_sensors(std::make_unique<physics_detail::SensorState>()) {
    m_world->SetContactListener(m_listener.get());
    // Sensor contacts never wake bodies, and a sleeping body would stop reporting its stays.
    m_world->SetAllowSleeping(false);
    // Only a starting value, as PhysicsStep decides this anew for each step.
    m_world->SetContinuousPhysics(false);
    m_events.reserve(1024);
}

PhysicsWorld::~PhysicsWorld() {
    // Components that outlive us must not call back.
    for (ShapeSlot& s : m_shapes)
        if (s.shape) {
            s.shape->m_physics = nullptr;
            s.shape->m_slot = 0;
        }
    for (BodySlot& b : m_bodies)
        if (b.bodyComponent) {
            b.bodyComponent->m_physics = nullptr;
            b.bodyComponent->m_slot = 0;
            b.bodyComponent->m_body = nullptr;
            b.bodyComponent->m_sensing = false;
        }
    // Members are destroyed in reverse order, which would take the listener before the world that
    // points to it, so the world is released here first.
    m_world->SetContactListener(nullptr);
    m_world.reset();
}

void PhysicsWorld::SetGravity(Vec2 gravity) {
    m_world->SetGravity({gravity.x, gravity.y});
}

Vec2 PhysicsWorld::Gravity() const {
    b2Vec2 g = m_world->GetGravity();
    return {g.x, g.y};
}

void PhysicsWorld::SetSolverIterations(int velocity, int position) {
    m_velocityIterations = std::max(1, velocity);
    m_positionIterations = std::max(1, position);
}

bool PhysicsWorld::ContinuousCollision() const {
    return m_world->GetContinuousPhysics();
}

int PhysicsWorld::BodyCount() const {
    return m_world->GetBodyCount();
}

void PhysicsWorld::PhysicsStep(World&, float dt) {
    // A step requested while contact callbacks are being dispatched is ignored.
    if (dt <= 0 || m_dispatching > 0) return;
    using Clock = std::chrono::steady_clock;
    auto ms = [](Clock::time_point a, Clock::time_point b) {
        return std::chrono::duration<double, std::milli>(b - a).count();
    };
    ++m_step;
    auto t0 = Clock::now();
    // Syncing comes first because it can retire and requeue shapes. Flushing then removes the old
    // fixtures, building adds the new ones, and the mass fix runs once per body after both.
    SyncBodies();
    SyncShapes();
    FlushRetired();
    BuildPending();
    FixDirtyBodies();
    ApplyMoves(dt);

    // Where Box2D's own step finds its overlaps: at the poses the step starts from.
    FindSensorOverlaps();

    auto t1 = Clock::now();
    m_events.clear();
    // Destroying fixtures also makes Box2D report ended contacts; the flag is up only around Step,
    // so those fall outside it.
    m_acceptEvents = true;
    m_world->SetContinuousPhysics(m_alwaysContinuous || SomethingCanTunnel(dt));
    m_world->Step(dt, m_velocityIterations, m_positionIterations);
    m_acceptEvents = false;
    MoveSensingBodies(dt);

    auto t2 = Clock::now();
    WriteBack();
    auto t3 = Clock::now();
    ProcessEvents();
    Dispatch();
    auto t4 = Clock::now();
    // The overlap search is counted as sync time, and moving the overlap-only bodies as simulate
    // time.
    m_stats = {ms(t0, t1), ms(t1, t2), ms(t2, t3), ms(t3, t4)};
}

// ---------------------------------------------------------------- component hooks

void PhysicsWorld::AddShape(Shape& c) {
    if (c.m_slot.value != 0) return;
    AllocShape(c);
}

void PhysicsWorld::RemoveShape(Shape& c) {
    if (c.m_slot.value == 0) return;
    uint32_t index = c.m_slot.value - 1;
    // Cleared before retiring, so an exit callback that removes the shape again returns at once.
    c.m_slot = 0;
    if (index >= m_shapes.size() || m_shapes[index].shape != &c) return;
    // A pending shape has no fixtures or pairs yet, so its slot can be freed without any exit
    // callbacks.
    if (m_shapes[index].state == SlotState::Pending)
        FreeShape(index);
    else if (m_shapes[index].state == SlotState::Live)
        RetireShape(index);
}

void PhysicsWorld::AddBody(Body& rb) {
    if (rb.m_slot.value != 0) return;
    AllocBody(&rb.entity(), &rb);
    RebindSubtree(rb);
}

void PhysicsWorld::RemoveBody(Body& rb) {
    if (rb.m_slot.value == 0) return;
    uint32_t index = rb.m_slot.value - 1;
    if (index >= m_bodies.size() || m_bodies[index].bodyComponent != &rb) return;
    RetireBody(index);
}

void PhysicsWorld::RequestMove(Body& rb) {
    if (rb.m_slot.value == 0) return;
    uint32_t index = rb.m_slot.value - 1;
    // The generation lets a move be told apart from one for a later body in the same slot.
    m_moves.push_back({index, m_bodies[index].gen});
}

Body* PhysicsWorld::AttachedBody(const Shape& c) const {
    if (c.m_slot.value == 0) return nullptr;
    const ShapeSlot& s = m_shapes[c.m_slot.value - 1];
    // A built shape without a Body also yields null, through the empty component of its own static
    // body.
    if (s.state != SlotState::Live || s.body == kNone) return nullptr;
    return m_bodies[s.body].bodyComponent;
}

bool PhysicsWorld::IsSimulated(const Shape& c) const {
    return c.m_slot.value != 0 && m_shapes[c.m_slot.value - 1].state == SlotState::Live;
}

} // namespace engine
