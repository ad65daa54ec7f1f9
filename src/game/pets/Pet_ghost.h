#pragma once
// The ghost companion the Skull skill brings: shoots the nearest enemy and, once its skill is
// unlocked, throws rings of ghost shots all round.
#include <cstdint>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Entity.h"

namespace game {

class Pet_ghost : public engine::Behaviour<Pet_ghost> {
  public:
    /// Shots in one ring, 10 degrees apart.
    static constexpr int kRingShots = 36;
    /// Seconds between two rings of one skill use.
    static constexpr float kRingGap = 0.3f;
    /// Seconds between two target searches.
    static constexpr float kSearchEvery = 0.1f;

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Entity> target;
    float range = 15;
    float timeBtwShots = 0;
    /// Seconds between the ghost's shots.
    float startTimeBtwShots = 0;
    /// Template of the ghost shot (Skill_Ghost).
    engine::Ref<engine::Entity> projectile;
    /// Not used by the search, which walks the tag index.
    std::vector<engine::Ref<engine::Entity>> enemies;
    float timeSkill = 0;
    float startTimeSkill = 0;
    /// Set every frame by the hero's skill pass.
    float damage = 0;
    bool activeSkill = false;
    /// Rings per skill use.
    int32_t countSkill = 0;

    void Start() override;
    void Update() override;

    void Damage(float value) { damage = value; }
    void UpdateTarget();

  private:
    engine::Routine Rings();
    void Shoot(engine::Entity& at);
};

} // namespace game
