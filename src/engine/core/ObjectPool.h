#pragma once
#include <deque>
#include <queue>
#include <unordered_map>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {

class Entity;
class World;

/// Hands out copies of templates and takes them back. A take sets the transform first, then
/// activates the copy, so its OnCreate (first life) and OnActivate run inside Take and reset its per-life
/// state before the caller writes its fields. A copy taken again never inherits a pending delayed return
/// or destruction of an earlier life.
class ObjectPool {
  public:
    explicit ObjectPool(World& world) : m_world(world) {}

    /// A free copy of `original`, or a new one, at the given pose, detached from any parent. Null for
    /// a template at its limit (see SetLimit) whose oldest copy out is still too young to give up.
    Entity* Take(Entity* original, Vec3 position, Quat rotation);
    Entity* Take(Entity* original, Vec3 position);
    /// Deactivates now and clears this life's pending delayed return. An object the pool did not
    /// create is destroyed at the end of the frame instead.
    void Return(Entity* obj);
    /// Returns after `delay` game seconds; a repeated request keeps the earliest deadline.
    void Return(Entity* obj, float delay);
    /// Runs due delayed returns (frame step 8).
    void RunDue(double now);
    /// Caps the copies of `original` out at once at `live` (0 lifts the cap), for short-lived
    /// effects that only clutter when a crowd makes hundreds a second. A take at the cap first
    /// returns the oldest copy out if it was taken at least `minAge` game seconds ago; otherwise the
    /// take gives null. Kept across scene loads. Any time, not from inside the copy's own callbacks.
    void SetLimit(Entity* original, size_t live, float minAge = 0);
    /// Free copies that lay unused for `seconds` of game time are destroyed, looked for every
    /// `seconds` / 4, so a template that was busy once does not keep its busiest count for ever
    /// (0, the default: free copies are kept). Kept across scene loads. Any time.
    void SetIdleLife(double seconds);
    /// Forgets every copy (scene unload destroys them); limits stay.
    void Clear();
    size_t FreeCount(Entity* original) const;
    size_t CreatedCount() const { return m_created; }

  private:
    friend class World;
    friend class Entity;
    void OnDeactivated(Entity* root);
    struct Due {
        double at;
        uint64_t seq;
        HandleId obj;
        uint32_t life;
        bool operator>(const Due& o) const { return at != o.at ? at > o.at : seq > o.seq; }
    };
    // Copies of a capped template out, oldest first; an entry whose life ended is stale.
    struct Limit {
        size_t live = 0;
        double minAge = 0;
        struct Out {
            HandleId obj;
            uint32_t life;
            double at;
        };
        std::deque<Out> out;
        long long sweptAt = -1; // frame of the last sweep of stale entries
    };
    // A free copy and the game time it came back.
    struct Free {
        HandleId obj;
        double at;
    };
    bool MakeRoom(Limit& limit);
    void DropIdle(double now);
    bool StillOut(const Limit::Out& o) const;
    World& m_world;
    std::unordered_map<uint32_t, Limit> m_limits;           // template slot -> cap
    std::unordered_map<uint32_t, std::vector<Free>> m_free; // template slot -> free copies, oldest first
    std::priority_queue<Due, std::vector<Due>, std::greater<Due>> m_due;
    uint64_t m_seq = 0;
    size_t m_created = 0;
    double m_idleLife = 0;
    double m_nextIdleLook = 0;
};

} // namespace engine
