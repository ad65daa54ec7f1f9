#pragma once
// The Vengeful Spirit raises a crown of ghost swords and hurls them one by one at the hero.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Entity.h"
#include "engine/core/Routine.h"

namespace game {

class Enemy;
class Skill_Boss_Vengeful;

class Boss_Vengeful : public engine::Behaviour<Boss_Vengeful> {
  public:
    int32_t CountSword = 5;
    /// Ghost sword template (copied per cast).
    engine::Ref<engine::Entity> projectile;
    engine::Ref<Enemy> e;
    /// The swords of the cast in progress.
    std::vector<engine::Ref<Skill_Boss_Vengeful>> slot_swords;
    /// Holds the swords while they circle.
    engine::Ref<engine::Entity> slot_sword;
    engine::Ref<engine::Animator> animator;

    void Start() override;
    void Update() override;
    /// Swords not launched yet go with the boss (its cast ends with it).
    void OnDeactivate() override;
    /// Called by the attack animation.
    void SKill_Boss_Vengeful();
    bool CallOperation(std::string_view name) override;

  private:
    engine::Routine SpawnGhostSword();
    /// Destroys the swords of this cast not launched yet and empties the list.
    void DropUnlaunchedSwords();
};

} // namespace game
