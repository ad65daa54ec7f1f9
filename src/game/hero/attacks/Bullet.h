#pragma once
// The Rogue's dagger: full damage to at most two enemies, then back to the pool.
#include <cstdint>

#include "engine/anim/Animator.h"
#include "engine/core/Entity.h"
#include "engine/physics/Body.h"

namespace game {

class PlaysoundOnStart;

class Bullet : public engine::Behaviour<Bullet> {
  public:
    engine::Ref<engine::Entity> target; ///< set by Seek only
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Body> rb;
    float damage = 0;
    float speed = 10; ///< not used
    engine::Ref<PlaysoundOnStart> _playsoundOnStart;
    engine::Ref<engine::Entity> effectDestroy;
    float timeDestroy = 0;
    engine::Vec2 dir2;
    engine::Vec2 moveDirection; ///< not used
    /// Enemies hit since it was taken from the pool.
    int32_t countE = 0;

    void OnActivate() override;
    void OnSensorBegin(engine::Shape& other) override;

    void Seek(engine::Transform* t) { target = t ? &t->entity() : nullptr; }
    void Damage(float value) { damage += value; }
    /// Hits the enemy behind `enemy` with `damage`; nothing for none or a non-enemy.
    void Damage(engine::Transform* enemy);
};

} // namespace game
