#pragma once
// The Archer's arrow: flies on through enemies, each hit 10% weaker than the one before, and goes
// back to the pool once its damage is down to 1.
#include "engine/anim/Animator.h"
#include "engine/core/Entity.h"
#include "engine/physics/Body.h"

namespace game {

class PlaysoundOnStart;

class Archer_Bullet : public engine::Behaviour<Archer_Bullet> {
  public:
    engine::Vec3 target; ///< set by Seek only
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Body> rb;
    float damage = 0;
    float timeDestroy = 0;      ///< not used
    engine::Vec2 moveDirection; ///< not used
    engine::Ref<PlaysoundOnStart> _playsoundOnStart;

    /// Each use starts from 0; the archer adds its share after the take.
    void OnActivate() override { damage = 0; }
    void OnSensorBegin(engine::Shape& other) override;

    void Seek(engine::Vec3 point) { target = point; }
    void Damage(float value) { damage += value; }
};

} // namespace game
