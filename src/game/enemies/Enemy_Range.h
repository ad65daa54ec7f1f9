#pragma once
// Drives the walking animation of ranged mobs.
#include "engine/anim/Animator.h"
#include "engine/core/Entity.h"

namespace game {

class Enemy;

class Enemy_Range : public engine::Behaviour<Enemy_Range> {
  public:
    engine::Ref<Enemy> _enemy;
    engine::Ref<engine::Animator> _animator;

    void Start() override;
    /// "Walk" = distance > stopDistance.
    void Update() override;
};

} // namespace game
