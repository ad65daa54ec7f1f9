#pragma once
// The Rain star: falls from high above to its landing point in 0.5 s and bursts there. Its collider
// wakes 0.2 s into each fall, so a star cannot hit anything on its way in.
#include "engine/anim/Animator.h"
#include "engine/core/Entity.h"
#include "engine/physics/CircleShape.h"

namespace game {

class Skill_Water_ic : public engine::Behaviour<Skill_Water_ic> {
  public:
    /// Landing point, written by the cast after the take.
    engine::Vec3 target;
    float damage = 50;
    float speed = 10; ///< not used: the fall is a tween
    /// Enemies hit also slow down by 1 for 3 s (Ice and Rain both learnt).
    bool isSlow = false;
    engine::Ref<engine::Entity> effectDestroy;
    bool BulletNotRotation = false; ///< not used
    /// Seconds from a hit to its return to the pool.
    float timeDestroy = 0;

    void OnCreate() override;
    void OnActivate() override;
    void Update() override;
    void OnSensorBegin(engine::Shape& other) override;

    void Damage(float value) { damage = value; }
    engine::Routine ActiveCollider();

  private:
    /// The fall starts at the first frame of each life, once the cast has written the landing point.
    void Launch();

    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::CircleShape> circle;
    engine::Vec2 dir2;
    bool m_launched = false;
};

} // namespace game
