#pragma once
// Makes a mob attack whenever the hero is close.
#include "engine/anim/Animator.h"
#include "engine/core/Entity.h"

namespace game {

class Enemy;

class Mob_Board : public engine::Behaviour<Mob_Board> {
  public:
    engine::Ref<Enemy> e;
    engine::Ref<engine::Animator> anim;

    void Start() override;
    /// "Attack" while the hero is within 4 units.
    void Update() override;
};

} // namespace game
