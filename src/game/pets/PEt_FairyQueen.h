#pragma once
// The fairy queen: fires homing shots at the nearest enemy and, with its skill, multiplies the
// hero's current health when its "Skill" animation calls Buff.
#include <string_view>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Entity.h"

namespace game {

class Warrior;

class PEt_FairyQueen : public engine::Behaviour<PEt_FairyQueen> {
  public:
    static constexpr float kSearchEvery = 0.2f;

    engine::Ref<Warrior> war;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Entity> target;
    float range = 15;
    float timeBtwShots = 0;
    float startTimeBtwShots = 0;
    /// Template of the homing shot (Bullet_NoTarget).
    engine::Ref<engine::Entity> projectile;
    /// Not used by the search, which walks the tag index.
    std::vector<engine::Ref<engine::Entity>> enemies;
    float timeSkill = 0;
    float startTimeSkill = 0;
    /// Set every frame by the hero's skill pass while the skill is on.
    float damage = 0;
    bool activeSkill = false;
    /// Factor on the hero's current health per Buff (not capped at the maximum).
    float healthRegen = 1;
    bool isFlipped = false;

    void Start() override;
    void Update() override;
    bool CallOperation(std::string_view name) override;

    void Damage(float value) { damage = value; }
    /// Called by the "Skill" animation.
    void Buff();
    void UpdateTarget();
};

} // namespace game
