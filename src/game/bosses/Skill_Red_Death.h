#pragma once
// The Red Death calls its servants out of the ground; two at a time once it is hurt badly.
#include <cstdint>

#include "engine/core/Entity.h"
#include "engine/core/Routine.h"

namespace game {

class Enemy;

class Skill_Red_Death : public engine::Behaviour<Skill_Red_Death> {
  public:
    /// Template summoned (from the pool).
    engine::Ref<engine::Entity> enemy;
    float timeSkill = 0;
    float startTimeSkill = 6;
    int32_t countEnemy = 1;
    engine::Ref<Enemy> _enemy;
    float summonDelay = 0.5f;

    void Start() override;
    void Update() override;

  private:
    engine::Routine SpawnEnemy();
};

} // namespace game
