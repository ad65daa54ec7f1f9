#pragma once
// The ice sword (the Arbelist's basic attack and the Sword Ice skill): freezes and pushes each enemy
// it passes through. The thrower writes damage, lifetime and freeze time after taking it.
#include "engine/core/Entity.h"
#include "engine/physics/Body.h"

namespace game {

class BL_SwordIce : public engine::Behaviour<BL_SwordIce> {
  public:
    float damage = 0;
    engine::Ref<engine::Body> rb;
    /// Seconds from the first frame to the sword's end.
    float timeDestroy = 0;
    /// Seconds an enemy hit stays frozen.
    float timeSlow = 0;
    /// The combo volley: flies along its own x axis instead of by the velocity it was given.
    bool isCombo = false;
    /// Knock-back: the enemy is pushed with the sword's velocity times this.
    float force = 0;

    void OnCreate() override;
    void OnActivate() override;
    void Start() override;
    void Update() override;
    void OnSensorBegin(engine::Shape& other) override;
};

} // namespace game
