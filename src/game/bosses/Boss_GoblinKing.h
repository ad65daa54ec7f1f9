#pragma once
// The Goblin King, badly hurt, stops to drink and wins back a quarter of its health.
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/core/Entity.h"

namespace game {

class Enemy;

class Boss_GoblinKing : public engine::Behaviour<Boss_GoblinKing> {
  public:
    float time_regen = 0;
    float starttime_regen = 20;
    engine::Ref<Enemy> e;
    engine::Ref<engine::Animator> animator;

    void Start() override;
    void Update() override;
    /// Called by the boss's animation in the middle of the drink.
    void Regen();
    bool CallOperation(std::string_view name) override;
};

} // namespace game
