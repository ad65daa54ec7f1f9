#pragma once
// Plays every tween in game time at frame step 6 (after the animators, when the AnimatorSystem was
// added to the world first). At time scale 0 the frame time is 0, so nothing moves; a zero-length
// tween still lands on its end value at its first step.
//
// Each step a tween first checks its object: deactivated or destroyed, it dies (no OnComplete) and
// does not come back when the object is reactivated. Tweens created during a step, for instance
// from an OnComplete, start playing at the next step. Callbacks may start or kill tweens, move,
// deactivate or destroy objects; exceptions they throw are logged and stay inside the frame.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/System.h"
#include "engine/tween/TweenCore.h"

namespace engine {

class World;

class TweenSystem : public System {
  public:
    /// Joins `world`'s frame and publishes itself as its TweenSystem service. Destroy it before the
    /// world; its tweens die with it.
    explicit TweenSystem(World& world);
    ~TweenSystem() override;
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    void Animate(World& world, float dt) override;
    void EndFrame(World& world) override;

    /// Tweens and sequences playing on their own (not counting what is inside sequences).
    size_t ActiveCount() const;
    /// Kills every tween playing on its own that is tied to `target`; returns how many.
    int KillTweensOf(const Entity* target, bool complete = false);
    void KillAll();

    // ---- for the tween module ----
    /// Starts playing `core` at the next step.
    void Add(std::shared_ptr<detail::TweenCore> core);
    /// `tween` starts writing `channel` on the object `target`: whatever was writing it stops.
    void Claim(detail::TweenChannel channel, HandleId target, detail::PropertyTween& tween);

  private:
    using ClaimMap = std::unordered_map<uint64_t, std::weak_ptr<detail::TweenCore>>;

    void Compact();
    void PruneClaims();

    World* m_world;
    std::vector<std::shared_ptr<detail::TweenCore>> m_active;
    size_t m_holes = 0;
    ClaimMap m_claims[2];
    size_t m_pruneAt = 64;
};

} // namespace engine
