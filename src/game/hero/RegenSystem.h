#pragma once
// Heals a share of the hero's maximum health once a second while regeneration is on.
#include "engine/core/Entity.h"

namespace game {

class Warrior;
class SkillManager;

class RegenSystem : public engine::Behaviour<RegenSystem> {
  public:
    engine::Ref<Warrior> war;
    engine::Ref<SkillManager> skillManager;
    /// Share of maxHealth per tick ("PW_Regen").
    float healthRegen = 0;
    /// Seconds to the next tick.
    float timeRegen = 0;
    /// Floating-number template for heals.
    engine::Ref<engine::Entity> t_regen;

    void Start() override;
    void Update() override;
    void PhysicsStep() override;
    /// One heal tick.
    void Regen();
};

} // namespace game
