#pragma once
// Pumpking blinds the hero and runs faster while the hero cannot see; it throws a shadow bullet in
// an arc and teleports to where it landed. The throw clip calls Pumking_Teleport.
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/core/Entity.h"
#include "engine/core/Routine.h"

namespace game {

class Enemy;

class Pumpking_Movement : public engine::Behaviour<Pumpking_Movement> {
  public:
    engine::Ref<Enemy> _enemy;
    /// Pooled shadow bullet (Bullet_enemy with ShadowBullet).
    engine::Ref<engine::Entity> projectile;
    float skill1_CD = 0;
    float skill1_StartCD = 6;
    float nightmareCD = 0;
    float nightmare_StartCD = 20;
    engine::Ref<engine::Animator> ani;
    /// The hero is blind.
    bool NightmareMode = false;
    float nightmareSpeed = 0;
    float baseSpeed = 0;

    void Start() override;
    void Update() override;
    /// Throws the bullet; the boss follows it a second after it lands.
    void Pumking_Teleport();
    bool CallOperation(std::string_view name) override;

  private:
    engine::Routine AfterArc(engine::Ref<engine::Entity> bullet);
    engine::Routine Pumking_Tele(engine::Ref<engine::Entity> bullet);
};

} // namespace game
