#pragma once
// The shuriken: thrown out for 1 s, called back by velocity for 1.5 s, then homes onto the hero and
// goes back to the pool on arrival. It cuts every enemy it meets, going out and coming back.
#include "engine/core/Entity.h"
#include "engine/physics/Body.h"

namespace game {

class SkilShuriken : public engine::Behaviour<SkilShuriken> {
  public:
    engine::Ref<engine::Entity> target;     ///< not used
    engine::Ref<engine::Entity> targetTemp; ///< not used
    /// The hero it comes back to; written by the throw.
    engine::Ref<engine::Entity> player;
    engine::Ref<engine::Body> rb;
    float damage = 50;
    float speed = 10;      ///< not used: the flight speeds are the throw's
    float timeDestroy = 0; ///< not used
    /// Homing back to `player`.
    bool recall = false;

    void OnCreate() override { rb = Get<engine::Body>(); }
    void OnActivate() override;
    void Update() override;
    void OnSensorBegin(engine::Shape& other) override;

    void Damage(float value) { damage += value; }
    engine::Routine Attack();
};

} // namespace game
