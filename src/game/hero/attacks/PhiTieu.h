#pragma once
// A thrown blade that swings along a curve from `startPos` to `targetPos` (both template data) and
// goes back to the pool `timeDestroy` s after it starts moving.
#include <functional>

#include "engine/anim/Animator.h"
#include "engine/core/Entity.h"
#include "engine/physics/Body.h"

namespace game {

class PlaysoundOnStart;

class PhiTieu : public engine::Behaviour<PhiTieu> {
  public:
    engine::Ref<engine::Entity> target;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Body> rb;
    engine::Ref<PlaysoundOnStart> _playsoundOnStart;
    float damage = 0;
    float speed = 10;                          ///< not used
    engine::Ref<engine::Entity> effectDestroy; ///< not used
    /// Seconds.
    float timeDestroy = 0;
    engine::Vec2 dir2; ///< not used
    engine::Vec3 targetTemp;
    engine::Vec2 moveDirection; ///< not used
    /// Progress 0..1 of the flight time to the interpolation factor; straight (linear) by default.
    std::function<float(float)> AnimationCurve = [](float t) { return t; };
    /// Seconds of the whole swing.
    float Duration = 3;
    /// Seconds flown; not reset between uses.
    float time = 0;
    engine::Vec3 targetPos;
    engine::Vec3 startPos;

    void OnActivate() override;
    void Update() override;
    void OnSensorBegin(engine::Shape& other) override;

    void Seek(engine::Transform* t);
    void Damage(float value) { damage += value; }
    /// Hits the enemy behind `enemy` with `damage`; nothing for none or a non-enemy.
    void Damage(engine::Transform* enemy);
};

} // namespace game
