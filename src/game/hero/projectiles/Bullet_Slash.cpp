/*
 * Aims the slash once, in Start, and passes enemy contacts on as damage. The target must be set
 * before Start runs, because later changes no longer turn or move it.
 */
#include "game/hero/projectiles/Bullet_Slash.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "game/hero/projectiles/HitEnemy.h"
#include "game/meta/PlaysoundOnStart.h"

namespace game {

void Bullet_Slash::OnEnable() {
    if (auto* sound = _playsoundOnStart.Get()) sound->PlaySound(0.3f);
}

void Bullet_Slash::Start() {
    // Times the end from the first frame, so a slash that hits nothing goes away too.
    world().Destroy(&gameObject(), timeDestroy);
    dir2 = (target - transform().Position()).xy();
    // A single nudge, not a flight: speed 10 in a 0.02 s frame moves it 0.2 units.
    const engine::Vec2 step = dir2.Normalized() * (speed * engine::Time::DeltaTime());
    transform().Translate(step);
    if (!BulletNotRotation)
        transform().SetRotation(engine::Quat::Euler(0, 0, std::atan2(dir2.y, dir2.x) * engine::kRad2Deg));
}

void Bullet_Slash::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.gameObject().CompareTag("Enemy")) return;
    Damage(&other.gameObject().transform);
    if (engine::GameObject* fx = effectDestroy.Get())
        world().Instantiate(fx, transform().Position(), engine::Quat::Identity());
    world().Destroy(&gameObject(), timeDestroy);
}

void Bullet_Slash::Damage(engine::Transform* enemy) { HitEnemy(enemy, damage); }

} // namespace game
