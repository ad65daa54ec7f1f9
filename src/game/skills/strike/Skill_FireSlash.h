#pragma once
// The fire-slash blade: leaves at its first frame for the point the cast gave it, cuts through every
// enemy on the way and burns out `timeDestroy` later. It feeds no results counter.
#include "engine/anim/Animator.h"
#include "engine/core/Entity.h"
#include "engine/physics/Body.h"

namespace game {

class Skill_FireSlash : public engine::Behaviour<Skill_FireSlash> {
  public:
    engine::Ref<engine::Body> rb;
    /// Units per second.
    float speed = 10;
    /// Hit flash copied at each hit; may be empty.
    engine::Ref<engine::Entity> effectDestroy;
    bool BulletNotRotation = false;
    /// Seconds from its first frame to its end.
    float timeDestroy = 0;

    void OnCreate() override;
    void Start() override;
    void OnSensorBegin(engine::Shape& other) override;

    void Damage(float value) { damage += value; }
    /// Where it flies; written by the cast before its first frame.
    void SetTarget(engine::Vec3 point) { target = point; }
    float CurrentDamage() const { return damage; }

  private:
    engine::Vec3 target;
    engine::Ref<engine::Animator> _animator;
    float damage = 0;
    engine::Vec2 moveDirection;
};

} // namespace game
