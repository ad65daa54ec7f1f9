#pragma once
// Death's rings of scythes, one scythe after another round the boss; denser at half health.
#include "engine/core/Entity.h"
#include "engine/core/Routine.h"

namespace game {

class Enemy;

class Skill_Boss_Death : public engine::Behaviour<Skill_Boss_Death> {
  public:
    /// Seconds to the next ring.
    float cd_Skill = 0;
    float cd_Start_Skill = 8;
    /// Degrees between two scythes; 30 from half health on.
    int rangeCirle = 45;
    /// Pooled scythe (Skill_Boss_LuoiHai).
    engine::Ref<engine::Entity> projectile;
    engine::Ref<Enemy> _enemy;
    /// Seconds between two scythes of a ring.
    float spokeDelay = 0.2f;

    void Start() override;
    void Update() override;
    /// Called by the boss's animation: a ring now.
    void Skill1();
    bool CallOperation(std::string_view name) override;

  private:
    engine::Routine SpawnMultiSkill();
};

} // namespace game
