#pragma once
// The archangel: turns to face the nearest enemy and throws a fire slash at it when its "Attack"
// animation calls Attack.
#include <string_view>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Entity.h"

namespace game {

class Skill_Archangel : public engine::Behaviour<Skill_Archangel> {
  public:
    static constexpr float kSearchEvery = 0.1f;

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Entity> target;
    float range = 15;
    float timeBtwShots = 0;
    float startTimeBtwShots = 0;
    /// Template of the slash (Skill_FireSlash).
    engine::Ref<engine::Entity> projectile;
    /// Not used by the search, which walks the tag index.
    std::vector<engine::Ref<engine::Entity>> enemies;
    float damage = 0;
    /// The object tagged "Player".
    engine::Ref<engine::Entity> player;
    bool isFlipped = false;

    void Start() override;
    void Update() override;
    bool CallOperation(std::string_view name) override;

    void Damage(float value) { damage = value; }
    /// Called by the "Attack" animation.
    void Attack();
    void UpdateTarget();

  private:
    void Face(const engine::Entity& aim);
};

} // namespace game
