#pragma once
// The homing shot a pet fires at an enemy; it flies straight on once its target is gone.
#include "engine/core/Entity.h"

namespace game {

class Bullet_NoTarget : public engine::Behaviour<Bullet_NoTarget> {
  public:
    /// Dealt to the enemy hit; the pet adds its own after creating the shot.
    float damage = 0;
    /// Units per second.
    float speed = 10;
    engine::Ref<engine::Entity> effectDestroy;
    /// Keep the shot's rotation instead of pointing it at the target.
    bool BulletNotRotation = false;
    /// Lifetime in seconds.
    float timeDestroy = 3;
    /// The enemy it homes on.
    engine::Ref<engine::Entity> target;
    /// Last direction to the target.
    engine::Vec2 dir2;

    void Update() override;
    void OnSensorBegin(engine::Shape& other) override;

    /// Adds to the shot's damage.
    void Damage(float damage);
    /// Deals the shot's damage to the enemy at `enemy`.
    void Damage(engine::Transform& enemy);
    void Seek(engine::Entity* target);
};

} // namespace game
