#pragma once
// The BoomMan's bomb (and the Boom skill's): drifts toward its target point, goes off when its fuse
// runs out or when it bumps into an enemy, and hurts every enemy its explosion area touches. The
// explosion area is a trigger collider that the animator's "Boom" state switches on.
#include <cstdint>

#include "engine/anim/Animator.h"
#include "engine/core/Entity.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class Boom : public engine::Behaviour<Boom> {
  public:
    engine::Vec3 target;
    engine::Ref<engine::Animator> _animator;
    /// The template's value is a flat bonus on every bomb; the thrower adds its share.
    float damage = 0;
    /// Units per second.
    float speed = 10;
    engine::Ref<engine::Entity> effectDestroy;
    bool BulletNotRotation = false;
    /// Seconds from the first frame to the end of the bomb.
    float timeDestroy = 0;
    engine::Vec2 dir2;
    /// Fuse, seconds.
    float timeboom = 0;
    bool damageLong = false; ///< not used
    /// Size factor of the explosion once the fuse has run out.
    int32_t scale = 1;
    engine::Ref<engine::SpriteRenderer> spri;

    void Update() override;
    void OnContactBegin(engine::Contact& collision) override;
    void OnSensorBegin(engine::Shape& other) override;

    void Seek(engine::Vec3 point) { target = {point.x, point.y, 0}; }
    void Damage(float value) { damage += value; }
    void Damage(engine::Vec3) {}

  private:
    void SetTrigger(std::string_view name);
};

} // namespace game
