#pragma once
// The electric ball's combo shot: flies straight along its own x axis through every enemy it meets.
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/TrailRenderer.h"

namespace game {

class Combo_ElectricBall : public engine::Behaviour<Combo_ElectricBall> {
public:
    static constexpr float kSpeed = 25; ///< units per second

    engine::Ref<engine::Rigidbody2D> rb;
    /// Written by the ball after the take.
    float Damage = 0;
    /// Seconds from the take to its return.
    float timedestroy = 1;
    engine::Ref<engine::TrailRenderer> trail;
    /// Pooled flash at each hit; may be empty.
    engine::Ref<engine::GameObject> effectHit;

    void Awake() override;
    void OnEnable() override { Damage = 0; }
    void OnDisable() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

} // namespace game
