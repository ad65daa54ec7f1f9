#pragma once
// The poison rider on every basic-attack projectile: once the hero owns the poison item, each enemy
// the projectile touches is poisoned for 3 s.
#include "engine/core/Entity.h"

namespace game {

class Bullet_Poison : public engine::Behaviour<Bullet_Poison> {
  public:
    bool canBulletPoison = false;
    /// Damage of one poison hit.
    float damage = 0;

    void OnSensorBegin(engine::Shape& other) override;
};

} // namespace game
