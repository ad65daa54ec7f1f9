#pragma once
// The Warrior's slash: a short-lived area at the hero's side that hits every enemy entering it,
// once per entry, and ends `timeDestroy` s after its first frame.
#include <cstdint>

#include "engine/anim/Animator.h"
#include "engine/core/Entity.h"

namespace game {

class PlaysoundOnStart;

class Bullet_Slash : public engine::Behaviour<Bullet_Slash> {
  public:
    /// World point the slash faces (set by the attacker).
    engine::Vec3 target;
    engine::Ref<engine::Animator> _animator;
    float damage = 50;
    /// Units per second of its one step at its first frame.
    float speed = 10;
    int32_t countTakedamage = 0; ///< not used
    /// Hit effect copied at each hit; may be empty.
    engine::Ref<engine::Entity> effectDestroy;
    engine::Ref<PlaysoundOnStart> _playsoundOnStart;
    bool BulletNotRotation = false;
    /// Seconds.
    float timeDestroy = 0;
    engine::Vec2 dir2;
    bool damageLong = false; ///< not used

    void OnActivate() override;
    void Start() override;
    void OnSensorBegin(engine::Shape& other) override;

    void Seek(engine::Vec3 point) { target = point; }
    void Damage(float value) { damage = value; }
    /// Hits the enemy behind `enemy` with `damage`, if it has an Enemy.
    void Damage(engine::Transform* enemy);
};

} // namespace game
