#pragma once
// Death steps out of sight and reappears next to a hero who keeps away.
#include "engine/anim/Animator.h"
#include "engine/core/Entity.h"
#include "engine/core/Routine.h"

namespace game {

class Enemy;

class Boss_Death : public engine::Behaviour<Boss_Death> {
  public:
    bool skill_tele = true;
    /// Seconds to the next teleport.
    float timeTele = 0;
    float startTimeTele = 6;
    /// Only a hero farther than this is chased by teleport.
    float teleDistance = 8;
    /// Seconds of the vanishing, and of the reappearing, during which the boss stands still.
    float vanishTime = 1;
    float appearTime = 0.3f;
    engine::Ref<Enemy> e;
    engine::Ref<engine::Animator> animator;

    void Start() override;
    /// A new life starts visible and free to move, even if the last one died mid-teleport.
    void OnActivate() override;
    void Update() override;

  private:
    void setMoveAttack(bool ok);
    engine::Routine Teleport();
};

} // namespace game
