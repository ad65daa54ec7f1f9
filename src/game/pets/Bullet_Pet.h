#pragma once
// The purchasable companion's pooled shot: hurts the first enemy it touches, else goes back to the
// pool after a while.
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"

namespace game {

class Bullet_Pet : public engine::Behaviour<Bullet_Pet> {
public:
    /// Seconds a shot that met nothing stays out.
    static constexpr float kLifetime = 5;

    engine::Ref<engine::Rigidbody2D> rb;
    /// Written by the shooter after each take.
    float damage = 0;
    float timeDestroy = 0; ///< not used

    void Awake() override { rb = GetComponent<engine::Rigidbody2D>(); }
    void OnEnable() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

} // namespace game
