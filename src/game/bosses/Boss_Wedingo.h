#pragma once
// The Wedingo's rings of slashes: a wind-up, then waves of slashes flying out all round it.
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/core/Entity.h"
#include "engine/core/Routine.h"

namespace game {

class Enemy;

class Boss_Wedingo : public engine::Behaviour<Boss_Wedingo> {
  public:
    float cd_Skill = 0;
    float cd_Start_Skill = 6;
    /// Waves per cast.
    int countSkill = 1;
    /// Degrees between two slashes: 60, or 30 at half health.
    int rangeCirle = 60;
    /// Pooled slash (Boss_Wedingo_Slash_Skill).
    engine::Ref<engine::Entity> projectile;
    engine::Ref<Enemy> _enemy;
    engine::Ref<engine::Animator> _animator;
    float waveDelay = 0.3f;
    /// Seconds a slash of the ring stays out at most.
    float slashLife = 10;

    void Start() override;
    void Update() override;
    /// Called by the boss's animation.
    void Skill1();
    bool CallOperation(std::string_view name) override;

  private:
    engine::Routine SpawnMultiSkill();
    void Wave();
};

} // namespace game
