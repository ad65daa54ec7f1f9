#pragma once
// A bubble turret: one of the five kept under the hero, switched on by the Bubble cast. It aims at
// the nearest enemy in reach and fires a bubble each time its shot timer runs out.
#include "engine/anim/Animator.h"
#include "engine/core/Entity.h"

namespace game {

class SkillManager;
class Warrior;

class Skill_Circle : public engine::Behaviour<Skill_Circle> {
  public:
    engine::Ref<SkillManager> skillManager;
    engine::Ref<Warrior> warrior;
    float range = 15;
    /// Seconds to the next shot; keeps falling while nothing is in reach.
    float timeBtwShots = 0;
    /// Template of the bubble shot (Skill_Circle_bullet).
    engine::Ref<engine::Entity> projectile;

    void Start() override;
    void Update() override;

    /// The nearest enemy becomes the target when it is within `range`; else none.
    void UpdateTarget();
    /// Fires one bubble at the target if the timer and the range allow.
    void Attack();

    engine::Entity* Target() const { return target.Get(); }

  private:
    static constexpr float kBubbleSpeed = 3;

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Entity> target;
};

} // namespace game
