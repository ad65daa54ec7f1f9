/*
 * Start turns the target point into one fixed velocity, so target and speed must be set before it
 * runs. Later contacts deal damage and copy the flash, but leave the flight and the requested end
 * alone.
 */
#include "game/skills/strike/Skill_FireSlash.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/physics/Shape.h"
#include "game/hero/attacks/HitEnemy.h"

namespace game {

void Skill_FireSlash::OnCreate() {
    rb = Get<engine::Body>();
    _animator = Get<engine::Animator>();
}

void Skill_FireSlash::Start() {
    const engine::Vec3 dir = (target - transform().Position()).Normalized();
    moveDirection = dir.xy() * speed;
    if (auto* body = rb.Get()) body->SetVelocity(moveDirection);
    // Without any x or y direction there is no angle to take, so the blade keeps the rotation it
    // has.
    if (!BulletNotRotation && (dir.x != 0 || dir.y != 0))
        transform().SetEulerAngles({0, 0, std::atan2(dir.y, dir.x) * engine::kRad2Deg});
    world().Destroy(&entity(), timeDestroy);
}

void Skill_FireSlash::OnSensorBegin(engine::Shape& other) {
    if (!other.entity().HasTag("Enemy")) return;
    HitEnemy(&other.entity(), damage);
    if (engine::Entity* fx = effectDestroy.Get())
        world().Clone(fx, transform().Position(), engine::Quat::Identity());
}

} // namespace game
