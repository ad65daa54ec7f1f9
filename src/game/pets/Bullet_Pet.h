#pragma once
// The purchasable companion's pooled shot: hurts the first enemy it touches, else goes back to the
// pool after a while.
#include "engine/core/Entity.h"
#include "engine/physics/Body.h"

namespace game {

class Bullet_Pet : public engine::Behaviour<Bullet_Pet> {
  public:
    /// Seconds a shot that met nothing stays out.
    static constexpr float kLifetime = 5;

    engine::Ref<engine::Body> rb;
    /// Written by the shooter after each take.
    float damage = 0;
    float timeDestroy = 0; ///< not used

    void OnCreate() override { rb = Get<engine::Body>(); }
    void OnActivate() override;
    void OnSensorBegin(engine::Shape& other) override;
};

} // namespace game
