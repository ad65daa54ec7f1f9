#pragma once
// A turret's bubble. A plain one bursts on the first enemy it meets and hits it twice; an explosive
// one (with Boom learnt) plays its blast and hits every enemy that enters it in the next 0.3 s.
#include "engine/anim/Animator.h"
#include "engine/core/Entity.h"
#include "engine/physics/Body.h"

namespace game {

class Skill_Circle_bullet : public engine::Behaviour<Skill_Circle_bullet> {
  public:
    static constexpr float kBlast = 0.3f; ///< s an explosive bubble keeps hitting

    bool isBoom = false;
    /// Seconds from the take to its return.
    float timeDestroy = 4;
    engine::Ref<engine::Body> rb;
    /// Pooled flash at each hit; may be empty.
    engine::Ref<engine::Entity> effectHit;

    void OnCreate() override;
    void OnActivate() override;
    void Update() override;
    void OnSensorBegin(engine::Shape& other) override;

    void AddDamage(float value) { damage += value; }
    float Damage() const { return damage; }
    void SetTarget(engine::Vec3 point) {
        target = point;
        moveDirection = (point - transform().Position()).xy().Normalized();
    }

  private:
    float damage = 0;
    engine::Vec3 target;
    engine::Vec2 moveDirection;
    engine::Ref<engine::Animator> animator;
    /// Radius of its circle collider, before the object's scale.
    float circle = 0.08330464f;
};

} // namespace game
