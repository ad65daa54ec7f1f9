#pragma once
// Carries a copied enemy shot: toward the point its Bullet_enemy was aimed at, then straight on, and
// destroys it after its lifetime. Shots fired through the pool get their velocity from the shooter
// instead and need none of this.
#include "engine/core/Entity.h"

namespace game {

class BulletFlight : public engine::Behaviour<BulletFlight> {
  public:
    /// Units per second; 0 takes the Bullet_enemy's speed.
    float speed = 0;
    /// Seconds before the copy is destroyed; 0 takes the Bullet_enemy's timeDestroy.
    float lifetime = 0;
    /// Turn the shot to face its flight.
    bool faceFlight = true;

    void Start() override;
    void Update() override;

  private:
    engine::Vec2 m_dir;
};

} // namespace game
