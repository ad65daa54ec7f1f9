#pragma once
// An enemy shot: the shooter launches it; it hurts (and may blind) the hero on contact.
#include <cstdint>

#include "engine/core/Entity.h"
#include "engine/physics/Body.h"

namespace game {

class Bullet_enemy : public engine::Behaviour<Bullet_enemy> {
  public:
    /// Point aimed at (written by the shooter); the shot's own flight does not read it.
    engine::Vec3 target;
    engine::Ref<engine::Body> rb;
    /// A hit also blinds the hero.
    bool isShadow = false;
    /// 0 when enabled; shooters add theirs after taking the shot.
    int32_t damage = 0;
    /// Launch speed used by the shooter (units per second).
    float speed = 10;
    /// Impact effect copied where the shot hits; optional.
    engine::Ref<engine::Entity> effectDestroy;
    /// Seconds of blindness when `isShadow`.
    float TimeBlinded = 0;
    /// Lifetime in seconds (the shooter schedules the return).
    float timeDestroy = 3;

    void OnActivate() override;
    void OnSensorBegin(engine::Shape& other) override;

    void Damage(int32_t damage);
    void Seek(engine::Vec3 point);
};

} // namespace game
