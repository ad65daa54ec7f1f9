#pragma once
// The tornado: it drifts and jitters through waypoints scattered around where it was made, or, as
// the combo's, circles the hero. Every enemy it touches is hit and, unless slowed already, slowed.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Entity.h"
#include "engine/core/Routine.h"

namespace game {

class Skill_Tornado : public engine::Behaviour<Skill_Tornado> {
  public:
    /// Written by the cast after every take.
    float damage = 50;
    /// Units per second towards a waypoint; degrees per second around `player` with the combo.
    float speed = 10;
    /// Seconds from its first frame to its destruction.
    float timeDestroy = 6;
    /// Speed taken off a hit enemy, and for how many seconds.
    float SlowSpeed = 0;
    float timeSlow = 0;
    /// Waypoints, scattered at creation.
    std::vector<engine::Vec3> targets = std::vector<engine::Vec3>(5);
    /// Circles `player` instead of drifting.
    bool combo = false;
    engine::Ref<engine::Entity> player;
    /// Flash copied at every hit enemy; may be empty.
    engine::Ref<engine::Entity> effectHit;

    void OnCreate() override;
    void OnActivate() override;
    void Start() override;
    void Update() override;
    void OnSensorBegin(engine::Shape& other) override;

    /// One walk through the waypoints: a step towards each, 0.3 s apart.
    engine::Routine TonadorMove();

  private:
    engine::Ref<engine::Entity> target;
    engine::Ref<engine::Animator> _animator;
    engine::Vec2 dir2;
};

} // namespace game
