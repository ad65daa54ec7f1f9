#pragma once
// The physics world: one Box2D world per World, joined to the frame as a System and published as a
// service. Apps create it and register it before building scenes:
//     PhysicsWorld physics;  world.AddSystem(&physics);  world.SetService(&physics);
// (destroy the World first, or keep the PhysicsWorld alive as long as its shapes).
//
// Each 0.02 s step (after every PhysicsStep):
//  1. bodies whose object game code moved are teleported; shapes whose fields, placement or
//     filter changed are updated; trigger flips and body changes end their contacts;
//  2. fixtures and bodies ended since the last step are destroyed, new ones are built;
//  3. the shapes of overlap-only bodies are matched through the engine's grid at the poses the
//     step starts from (as Box2D finds its own overlaps), then one Box2D step (the contact
//     listener only buffers: Box2D never runs game code) and the overlap-only bodies move;
//  4. bodies write their object's world position and z rotation;
//  5. contact callbacks: exits, then enters, then stays (every step after the enter while touching).
//
// What a callback may do: anything a component may do in any call (activate, deactivate, create,
// destroy, pool, change shape and body fields, add and remove components). Deactivating an object
// or disabling a shape or body ends its contacts at once: every object still active (including a
// disabled shape's own object) hears the exit before the call returns, and nothing is reported
// for the ended shape afterwards. Buffered events whose objects
// were deactivated meanwhile are dropped. Box2D itself is never changed inside a callback: ended
// fixtures and bodies are destroyed at the start of the next step, new ones built there.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/System.h"
#include "engine/physics/Body.h"
#include "engine/physics/Contact.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/Shape.h"

class b2World;
class b2Body;
class b2Fixture;
class b2Contact;
class b2Shape;
struct b2Transform;

namespace engine {

class Entity;
class Transform;
namespace physics_detail {
struct GridShape;
struct GridShapes;
struct SensorState;
struct ShapeParts;
} // namespace physics_detail

/// Where the last physics step's time went, milliseconds of wall-clock time.
struct PhysicsStepStats {
    double sync = 0;     ///< teleports, field edits, building and tearing down
    double simulate = 0; ///< the Box2D step
    double writeBack = 0;
    double dispatch = 0; ///< folding events and every contact callback
};

/// Result of a ray cast.
struct RaycastHit2D {
    Shape* shape = nullptr;
    Vec2 point;
    Vec2 normal;
    /// World units from the origin.
    float distance = 0;
};

class PhysicsWorld : public System {
  public:
    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// World units per second squared; zero by default (top-down game).
    void SetGravity(Vec2 gravity);
    Vec2 Gravity() const;
    /// The layer names and collision matrix shared by every shape of this world.
    PhysicsLayers& Layers() { return m_layers; }
    const PhysicsLayers& Layers() const { return m_layers; }
    /// Box2D solver iterations (defaults 8 and 3).
    void SetSolverIterations(int velocity, int position);
    /// Continuous collision of moving bodies against static ones. It costs most of a crowded step
    /// and only matters for a body fast enough to sink into or pass through a wall in one step, so by
    /// default it runs only in steps where some solid body moves more than half its own size
    /// (kTunnelShare); `always` makes it run in every step. Sensors never use it.
    void SetContinuousCollision(bool always) { m_alwaysContinuous = always; }
    /// Whether the last step ran it.
    bool ContinuousCollision() const;
    static constexpr float kTunnelShare = 0.5f;
    int VelocityIterations() const { return m_velocityIterations; }
    int PositionIterations() const { return m_positionIterations; }

    /// Appends to `out` every simulated shape overlapping the circle whose layer is in `layers`.
    /// Sees the world as of the last step (shapes added since join at the next). Returns the count.
    int OverlapCircle(Vec2 center, float radius, std::vector<Shape*>& out,
                      PhysicsLayers::Mask layers = PhysicsLayers::kAll, bool includeSensors = true) const;
    /// The closest simulated shape along the ray within `distance` world units. Triggers are
    /// skipped unless asked for.
    bool Raycast(Vec2 origin, Vec2 direction, float distance, RaycastHit2D& hit,
                 PhysicsLayers::Mask layers = PhysicsLayers::kAll, bool includeSensors = false) const;

    /// Frame hook: one simulation step of `dt` seconds and its contact callbacks.
    void PhysicsStep(World& world, float dt) override;

    /// Bodies in the Box2D world, including the static bodies of shapes without a Body.
    int BodyCount() const;
    /// Shape pairs touching after the last step.
    int TouchingPairCount() const { return m_livePairs; }
    const PhysicsStepStats& LastStepStats() const { return m_stats; }
    /// Number of physics steps run so far.
    uint64_t StepCount() const { return m_step; }
    /// The Box2D world, for inspection (tests, benchmarks, debug drawing). Never change it.
    const b2World& Box2D() const { return *m_world; }

  private:
    friend class Shape;
    friend class Body;
    class Listener;

    static constexpr uint32_t kNone = 0xFFFFFFFFu;
    // Marks a kinematic body's Box2D user data, so the pre-solve check reads no slot.
    static constexpr uintptr_t kKinematicTag = uintptr_t(1) << (sizeof(uintptr_t) * 8 - 1);
    enum class SlotState : uint8_t { Free, Pending, Live, Retired };

    struct ShapeSlot {
        Shape* shape = nullptr; // null once retired
        Entity* object = nullptr;
        Entity* owner = nullptr;       // the body's object (the shape's own when static)
        Body* bodyComponent = nullptr; // the body's component, null when static
        uint32_t gen = 0;
        SlotState state = SlotState::Free;
        bool placementDirty = false; // the body's object changed scale or mirroring
        uint32_t body = kNone;
        uint32_t indexInBody = 0;
        b2Fixture* fixtures[3] = {};
        uint8_t fixtureCount = 0;
        bool trigger = false;
        // As built, to see run-time edits.
        ShapeGeometry geometry;
        Affine2D placement; // shape object's frame in the body's frame
        uint16_t category = 0, maskBits = 0;
        float density = 0, friction = 0, bounciness = 0;
        uint32_t chain = 0; // change counts between the shape's object and its body's owner
        const Transform* parent = nullptr;
        std::vector<uint32_t> pairs;    // contact pairs this shape is in
        std::vector<uint32_t> partners; // the other shape of each, so lookups need not read the pairs
        uint32_t sensor = kNone;        // index among the overlap-only shapes (no fixtures)
    };

    struct BodySlot {
        b2Body* body = nullptr;
        Entity* owner = nullptr;
        Body* bodyComponent = nullptr; // null: the static body of one shape without a body
        uint32_t gen = 0;
        SlotState state = SlotState::Free;
        std::vector<uint32_t> shapes;
        // Last pose synced either way, and the owner's change count then.
        uint32_t seenChange = 0;
        Vec2 position;
        float angle = 0;
        float shape[4] = {1, 0, 0, 1}; // owner's world 2x2 with the rotation taken out
        bool shapeChanged = false;
        bool massDirty = false;
        bool resync = false;
        bool queued = false; // in m_dirtyBodies
        bool moving = false; // MovePosition velocity in force for this step
        Vec2 savedVelocity;
        bool sensing = false; // overlap-only: no Box2D body, moved by the engine
        bool sensingMove = false;
        Vec2 moveTarget, simPosition;
        float simAngle = 0;
        mutable float rotationAngle = 0, rotationSin = 0, rotationCos = 1; // PoseOf's cache
        // Body fields as applied.
        BodyType type = BodyType::Static;
        float gravityScale = 0, mass = 0, linearDrag = 0, angularDrag = 0;
        bool fixedRotation = false;
        float size = 0; // half the smallest extent of its solid fixtures; 0: none
    };

    struct Pair {
        uint32_t slot[2] = {kNone, kNone};
        uint32_t pos[2] = {0, 0};     // index in each slot's pair list
        b2Contact* contact = nullptr; // one touching Box2D contact of the pair, for normals
        uint64_t begunAt = 0;
        int16_t touching = 0;
        uint64_t seenAt = 0; // overlap-only pairs: the last step that found them overlapping
        uint8_t told = 0;    // bit s: side s has heard the enter
        bool trigger = false;
        bool alive = false;
        bool fresh = false; // enter not dispatched yet
        bool endQueued = false;
    };

    struct ContactEvent {
        b2Contact* contact;
        uint32_t a, b;
        bool begin;
    };

    /// One shape of a pair, as callbacks see it.
    struct Side {
        Shape* shape;
        Entity* object;
        Body* body;
        uint32_t slot;
    };

    /// An ended pair waiting for its exit callbacks.
    struct Ending {
        Side side[2];
        bool told[2];
        bool trigger;
    };

    // Component hooks.
    void AddShape(Shape& c);
    void RemoveShape(Shape& c);
    void AddBody(Body& rb);
    void RemoveBody(Body& rb);
    void RequestMove(Body& rb);
    Body* AttachedBody(const Shape& c) const;
    bool IsSimulated(const Shape& c) const;

    // Slots and building (PhysicsWorldBuild.cpp).
    uint32_t AllocShape(Shape& c);
    uint32_t AllocBody(Entity* owner, Body* rb);
    void FreeShape(uint32_t index);
    void RetireShape(uint32_t index);
    void RebuildShape(uint32_t index);
    void RetireBody(uint32_t index);
    void RebindSubtree(Body& rb);
    Body* NearestBody(Entity* obj) const;
    void BuildPending();
    void BuildBody(uint32_t index);
    void BuildShape(uint32_t index);
    void FlushRetired();
    void FixMass(BodySlot& b);
    void MarkDirty(uint32_t body, bool mass, bool resync);
    void FixDirtyBodies();
    uint32_t ChainSignature(Entity* obj, Entity* owner, bool& found) const;

    // Transform and field sync (PhysicsWorldSync.cpp).
    void SyncBodies();
    void SyncBodyFields(uint32_t index, Body& rb);
    void SyncPose(BodySlot& b);
    void SyncShapes();
    void SyncShape(uint32_t index);
    void UpdateShapes(ShapeSlot& s, const ShapeGeometry& g, const Affine2D& placement);
    Affine2D PlacementOf(const ShapeSlot& s) const;
    void ApplyMoves(float dt);
    bool SomethingCanTunnel(float dt) const;
    void WriteBack();

    // Overlap-only bodies and their shapes (PhysicsWorldSensors.cpp).
    bool WantsSensing(const Body& rb) const;
    void BuildSensorShape(uint32_t index, const physics_detail::ShapeParts& parts);
    void UpdateSensorShape(uint32_t index, const physics_detail::ShapeParts& parts);
    void DropSensorShape(uint32_t index);
    void MoveSensingBodies(float dt);
    void FindSensorOverlaps();
    b2Transform PoseOf(const BodySlot& b) const;
    void FillSensorGrid(physics_detail::GridShapes& out, PhysicsLayers::Mask targets, bool fixed);
    physics_detail::GridShape Describe(uint32_t index, const b2Shape* const* parts, int count,
                                       const b2Transform& xf) const;
    void FixedShapeChanged(const ShapeSlot& s);
    bool SensorPairOverlaps(uint32_t sensor, const b2Transform& xf, uint32_t other) const;
    void MeetSensorPair(uint32_t a, uint32_t b);
    void EndUnseenSensorPairs();
    void OverlapSensors(Vec2 center, float radius, PhysicsLayers::Mask layers, std::vector<Shape*>& out,
                        size_t first) const;
    bool RaycastSensors(Vec2 origin, Vec2 end, PhysicsLayers::Mask layers, float& fraction,
                        RaycastHit2D& hit) const;

    // Contacts (PhysicsWorldContacts.cpp).
    void OnBox2DContact(b2Contact* contact, bool begin);
    void DisableKinematicContact(b2Contact* contact);
    void ProcessEvents();
    uint32_t FindPair(uint32_t a, uint32_t b) const;
    /// The pair of `shape` with `other`, from `shape`'s own lists.
    uint32_t FindPartner(uint32_t shape, uint32_t other) const;
    uint32_t NewPair(uint32_t a, uint32_t b, bool trigger);
    void DetachPair(uint32_t index);
    void Dispatch();
    void BeginPair(uint32_t index);
    void EndPair(uint32_t index);

    void DeliverEndings(size_t from);
    bool SideLive(uint32_t slot) const;
    enum class Phase : uint8_t { Enter, Stay, Exit };
    Side SideOf(uint32_t slot) const;
    void DispatchStays();
    void Notify(const Side& self, const Side& other, bool trigger, Phase phase, b2Contact* contact);
    static bool Hears(const Shape* c);
    b2Contact* FindTouchingContact(const Pair& p) const;

    std::unique_ptr<b2World> m_world;
    std::unique_ptr<Listener> m_listener;
    std::unique_ptr<physics_detail::SensorState> m_sensors;
    PhysicsLayers m_layers;
    int m_velocityIterations = 8;
    int m_positionIterations = 3;
    bool m_alwaysContinuous = false;
    uint64_t m_step = 0;
    bool m_acceptEvents = false;
    int m_kinematicCount = 0;
    int m_livePairs = 0;
    int m_dispatching = 0;
    uint64_t m_retirements = 0; // bumped by every retirement: callbacks check it to see the world change
    PhysicsStepStats m_stats;

    std::vector<ShapeSlot> m_shapes;
    std::vector<uint32_t> m_freeShapes;
    std::vector<BodySlot> m_bodies;
    std::vector<uint32_t> m_freeBodies;
    struct SlotRef {
        uint32_t index, gen;
    };
    std::vector<SlotRef> m_pendingShapes, m_pendingBodies, m_moves;
    std::vector<uint32_t> m_retiredShapes, m_retiredBodies;
    std::vector<uint32_t> m_dirtyBodies;

    std::vector<Pair> m_pairs;
    std::vector<uint32_t> m_freePairs;
    std::vector<ContactEvent> m_events;
    std::vector<uint32_t> m_begins, m_ends;
    std::vector<Ending> m_endings; // a stack: nested retirements deliver their own range
    std::vector<Shape*> m_scratchShapes;
    std::vector<uint32_t> m_scratchSlots;
};

} // namespace engine
