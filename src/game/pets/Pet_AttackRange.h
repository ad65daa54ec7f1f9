#pragma once
// The purchasable companion's gun: once revived, shoots pooled Bullet_Pet shots at the nearest
// enemy in reach.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Entity.h"

namespace game {

class Pet_AttackRange : public engine::Behaviour<Pet_AttackRange> {
  public:
    static constexpr float kSearchEvery = 1;

    /// Not used by the search, which walks the tag index.
    std::vector<engine::Ref<engine::Entity>> enemies;
    engine::Ref<engine::Entity> target;
    engine::Ref<engine::Animator> _animator;
    /// Template of the shot (Bullet_Pet).
    engine::Ref<engine::Entity> projectile;
    /// False until revived.
    bool canAttack = false;
    float rangeAttack = 115;
    float timeBtwShots = 0;
    float startTimeBtwShots = 1;
    float baseDamage = 0;

    void Start() override;
    void Update() override;

    void UpdateTarget();
};

} // namespace game
