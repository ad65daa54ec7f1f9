#pragma once
// The electric ball's combo shot: flies straight along its own x axis through every enemy it meets.
#include "engine/core/Entity.h"
#include "engine/physics/Body.h"
#include "engine/render/TrailRenderer.h"

namespace game {

class Combo_ElectricBall : public engine::Behaviour<Combo_ElectricBall> {
  public:
    static constexpr float kSpeed = 25; ///< units per second

    engine::Ref<engine::Body> rb;
    /// Written by the ball after the take.
    float Damage = 0;
    /// Seconds from the take to its return.
    float timedestroy = 1;
    engine::Ref<engine::TrailRenderer> trail;
    /// Pooled flash at each hit; may be empty.
    engine::Ref<engine::Entity> effectHit;

    void OnCreate() override;
    void OnActivate() override { Damage = 0; }
    void OnDeactivate() override;
    void Update() override;
    void OnSensorBegin(engine::Shape& other) override;
};

} // namespace game
