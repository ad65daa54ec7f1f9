#pragma once
// The light arrow: flies straight along its own x axis through every enemy, each hit 20% weaker
// than the one before. The cast turns it, adds the hero's damage and asks for its return.
#include "engine/core/Entity.h"
#include "engine/physics/Body.h"

namespace game {

class SkillArrowLight : public engine::Behaviour<SkillArrowLight> {
  public:
    float damage = 50;
    /// Units per second.
    float speed = 10;
    bool BulletNotRotation = false;
    /// Seconds the cast lets it fly before the pool takes it back.
    float timeDestroy = 0;
    engine::Ref<engine::Body> rb;

    void OnCreate() override { rb = Get<engine::Body>(); }
    void OnActivate() override { damage = 0; }
    void Update() override;
    void OnSensorBegin(engine::Shape& other) override;

    void Damage(float value) { damage += value; }
};

} // namespace game
