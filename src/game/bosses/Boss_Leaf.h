#pragma once
// The Elder Leaf marks spots round the hero and roots burst out of them half a second later.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Entity.h"
#include "engine/core/Routine.h"

namespace game {

class Enemy;

class Boss_Leaf : public engine::Behaviour<Boss_Leaf> {
  public:
    engine::Ref<Enemy> e;
    engine::Ref<engine::Animator> animator;
    /// Roots per cast.
    int32_t countSkill1 = 5;
    float timeSkill1 = 0;
    float startTimeSkill1 = 5;
    /// Pooled warning marker shown where roots will burst.
    engine::Ref<engine::Entity> rangeSkill;
    /// One slot per root; grown to `countSkill1` when shorter.
    std::vector<engine::Vec3> targetTemp;
    /// Pooled roots (Boss_Leaf_Skill_Roots).
    engine::Ref<engine::Entity> Skill1;
    /// Casts only at a hero closer than this.
    float castRange = 15;
    /// Seconds from the marker to the roots.
    float warnTime = 0.5f;

    void Start() override;
    void Update() override;
    /// Called by the boss's animation.
    void SpawnSkill_1();
    bool CallOperation(std::string_view name) override;

  private:
    engine::Routine SpawnSkill1_(int i);
};

} // namespace game
