#pragma once
// A boss's body hitbox: a trigger that hurts the hero with the boss's damage and restarts its attack.
#include "engine/core/Entity.h"

namespace game {

class Enemy;
class Warrior;

class Skil_Boss : public engine::Behaviour<Skil_Boss> {
  public:
    /// The boss, on this object or a parent.
    engine::Ref<Enemy> e;
    /// The hero hit last.
    engine::Ref<Warrior> war;

    void Start() override;
    void OnSensorBegin(engine::Shape& other) override;
};

} // namespace game
