#pragma once
// The physics world: one Box2D world per World, joined to the frame as a System and published as a
// service. Apps create it and register it before building scenes:
//     PhysicsWorld physics;  world.AddSystem(&physics);  world.SetService(&physics);
// (destroy the World first, or keep the PhysicsWorld alive as long as its colliders).
//
// Each 0.02 s step (after every FixedUpdate):
//  1. bodies whose object game code moved are teleported; colliders whose fields, placement or
//     filter changed are updated; trigger flips and body changes end their contacts;
//  2. fixtures and bodies ended since the last step are destroyed, new ones are built;
//  3. one Box2D step (the contact listener only buffers: Box2D never runs game code);
//  4. bodies write their object's world position and z rotation;
//  5. contact callbacks: exits, then enters, then stays (every step after the enter while touching).
//
// What a callback may do: anything a component may do in any call (activate, deactivate, create,
// destroy, pool, change collider and body fields, add and remove components). Deactivating an object
// or disabling a collider or body ends its contacts at once: every object still active (including a
// disabled collider's own object) hears the exit before the call returns, and nothing is reported
// for the ended collider afterwards. Buffered events whose objects
// were deactivated meanwhile are dropped. Box2D itself is never changed inside a callback: ended
// fixtures and bodies are destroyed at the start of the next step, new ones built there.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/System.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/Rigidbody2D.h"

class b2World;
class b2Body;
class b2Fixture;
class b2Contact;

namespace engine {

class GameObject;
class Transform;

/// Where the last physics step's time went, milliseconds of wall-clock time.
struct PhysicsStepStats {
    double sync = 0;     ///< teleports, field edits, building and tearing down
    double simulate = 0; ///< the Box2D step
    double writeBack = 0;
    double dispatch = 0; ///< folding events and every contact callback
};

/// Result of a ray cast.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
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
    /// The layer names and collision matrix shared by every collider of this world.
    PhysicsLayers& Layers() { return m_layers; }
    const PhysicsLayers& Layers() const { return m_layers; }
    /// Box2D solver iterations (defaults 8 and 3).
    void SetSolverIterations(int velocity, int position);

    /// Appends to `out` every simulated collider overlapping the circle whose layer is in `layers`.
    /// Sees the world as of the last step (colliders added since join at the next). Returns the count.
    int OverlapCircle(Vec2 center, float radius, std::vector<Collider2D*>& out,
                      PhysicsLayers::Mask layers = PhysicsLayers::kAll, bool includeTriggers = true) const;
    /// The closest simulated collider along the ray within `distance` world units. Triggers are
    /// skipped unless asked for.
    bool Raycast(Vec2 origin, Vec2 direction, float distance, RaycastHit2D& hit,
                 PhysicsLayers::Mask layers = PhysicsLayers::kAll, bool includeTriggers = false) const;

    /// Frame hook: one simulation step of `dt` seconds and its contact callbacks.
    void PhysicsStep(World& world, float dt) override;

    /// Bodies in the Box2D world, including the static bodies of colliders without a Rigidbody2D.
    int BodyCount() const;
    /// Collider pairs touching after the last step.
    int TouchingPairCount() const { return m_livePairs; }
    const PhysicsStepStats& LastStepStats() const { return m_stats; }
    /// Number of physics steps run so far.
    uint64_t StepCount() const { return m_step; }
    /// The Box2D world, for inspection (tests, benchmarks, debug drawing). Never change it.
    const b2World& Box2D() const { return *m_world; }

private:
    friend class Collider2D;
    friend class Rigidbody2D;
    class Listener;

    static constexpr uint32_t kNone = 0xFFFFFFFFu;
    enum class SlotState : uint8_t { Free, Pending, Live, Retired };

    struct ColliderSlot {
        Collider2D* collider = nullptr; // null once retired
        GameObject* object = nullptr;
        GameObject* owner = nullptr;      // the body's object (the collider's own when static)
        Rigidbody2D* rigidbody = nullptr; // the body's component, null when static
        uint32_t gen = 0;
        SlotState state = SlotState::Free;
        bool placementDirty = false; // the body's object changed scale or mirroring
        uint32_t body = kNone;
        uint32_t indexInBody = 0;
        b2Fixture* fixtures[3] = {};
        uint8_t fixtureCount = 0;
        bool trigger = false;
        // As built, to see run-time edits.
        ColliderGeometry geometry;
        Affine2D placement; // collider object's frame in the body's frame
        uint16_t category = 0, maskBits = 0;
        float density = 0, friction = 0, bounciness = 0;
        uint32_t chain = 0; // change counts between the collider's object and its body's owner
        const Transform* parent = nullptr;
        std::vector<uint32_t> pairs; // contact pairs this collider is in
    };

    struct BodySlot {
        b2Body* body = nullptr;
        GameObject* owner = nullptr;
        Rigidbody2D* rigidbody = nullptr; // null: the static body of one collider without a body
        uint32_t gen = 0;
        SlotState state = SlotState::Free;
        std::vector<uint32_t> colliders;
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
        // Rigidbody fields as applied.
        BodyType2D type = BodyType2D::Static;
        float gravityScale = 0, mass = 0, linearDrag = 0, angularDrag = 0;
        bool fixedRotation = false;
    };

    struct Pair {
        uint32_t slot[2] = {kNone, kNone};
        uint32_t pos[2] = {0, 0}; // index in each slot's pair list
        b2Contact* contact = nullptr; // one touching Box2D contact of the pair, for normals
        uint64_t begunAt = 0;
        int16_t touching = 0;
        uint8_t told = 0; // bit s: side s has heard the enter
        bool trigger = false;
        bool alive = false;
        bool fresh = false;    // enter not dispatched yet
        bool endQueued = false;
    };

    struct ContactEvent {
        b2Contact* contact;
        uint32_t a, b;
        bool begin;
    };

    /// One collider of a pair, as callbacks see it.
    struct Side {
        Collider2D* collider;
        GameObject* object;
        Rigidbody2D* body;
        uint32_t slot;
    };

    /// An ended pair waiting for its exit callbacks.
    struct Ending {
        Side side[2];
        bool told[2];
        bool trigger;
    };

    // Component hooks.
    void AddCollider(Collider2D& c);
    void RemoveCollider(Collider2D& c);
    void AddBody(Rigidbody2D& rb);
    void RemoveBody(Rigidbody2D& rb);
    void RequestMove(Rigidbody2D& rb);
    Rigidbody2D* AttachedRigidbody(const Collider2D& c) const;
    bool IsSimulated(const Collider2D& c) const;

    // Slots and building (PhysicsWorldBuild.cpp).
    uint32_t AllocCollider(Collider2D& c);
    uint32_t AllocBody(GameObject* owner, Rigidbody2D* rb);
    void FreeCollider(uint32_t index);
    void RetireCollider(uint32_t index);
    void RebuildCollider(uint32_t index);
    void RetireBody(uint32_t index);
    void RebindSubtree(Rigidbody2D& rb);
    Rigidbody2D* NearestBody(GameObject* obj) const;
    void BuildPending();
    void BuildBody(uint32_t index);
    void BuildCollider(uint32_t index);
    void FlushRetired();
    void FixMass(BodySlot& b);
    void MarkDirty(uint32_t body, bool mass, bool resync);
    void FixDirtyBodies();
    uint32_t ChainSignature(GameObject* obj, GameObject* owner, bool& found) const;

    // Transform and field sync (PhysicsWorldSync.cpp).
    void SyncBodies();
    void SyncBodyFields(uint32_t index, Rigidbody2D& rb);
    void SyncPose(BodySlot& b);
    void SyncColliders();
    void SyncCollider(uint32_t index);
    void UpdateShapes(ColliderSlot& s, const ColliderGeometry& g, const Affine2D& placement);
    Affine2D PlacementOf(const ColliderSlot& s) const;
    void ApplyMoves(float dt);
    void WriteBack();

    // Contacts (PhysicsWorldContacts.cpp).
    void OnBox2DContact(b2Contact* contact, bool begin);
    void DisableKinematicContact(b2Contact* contact);
    void ProcessEvents();
    uint32_t FindPair(uint32_t a, uint32_t b) const;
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
    static bool Hears(const Collider2D* c);
    b2Contact* FindTouchingContact(const Pair& p) const;

    std::unique_ptr<b2World> m_world;
    std::unique_ptr<Listener> m_listener;
    PhysicsLayers m_layers;
    int m_velocityIterations = 8;
    int m_positionIterations = 3;
    uint64_t m_step = 0;
    bool m_acceptEvents = false;
    int m_kinematicCount = 0;
    int m_livePairs = 0;
    int m_dispatching = 0;
    uint64_t m_retirements = 0; // bumped by every retirement: callbacks check it to see the world change
    PhysicsStepStats m_stats;

    std::vector<ColliderSlot> m_colliders;
    std::vector<uint32_t> m_freeColliders;
    std::vector<BodySlot> m_bodies;
    std::vector<uint32_t> m_freeBodies;
    struct SlotRef {
        uint32_t index, gen;
    };
    std::vector<SlotRef> m_pendingColliders, m_pendingBodies, m_moves;
    std::vector<uint32_t> m_retiredColliders, m_retiredBodies;
    std::vector<uint32_t> m_dirtyBodies;

    std::vector<Pair> m_pairs;
    std::vector<uint32_t> m_freePairs;
    std::vector<ContactEvent> m_events;
    std::vector<uint32_t> m_begins, m_ends;
    std::vector<Ending> m_endings; // a stack: nested retirements deliver their own range
    std::vector<Collider2D*> m_scratchColliders;
    std::vector<uint32_t> m_scratchSlots;
};

} // namespace engine
