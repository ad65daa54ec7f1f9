/*
 * Places and turns a slash in its first frame, then damages enemies as they enter it. Aiming waits
 * for Start because Warrior::Attack sets the target only after taking the slash from the pool.
 */
#include "game/hero/attacks/Bullet_Slash.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/physics/Shape.h"
#include "game/hero/attacks/HitEnemy.h"
#include "game/meta/PlaysoundOnStart.h"

namespace game {

void Bullet_Slash::OnActivate() {
    if (auto* sound = _playsoundOnStart.Get()) sound->PlaySound(0.3f);
}

void Bullet_Slash::Start() {
    world().Destroy(&entity(), timeDestroy);
    dir2 = (target - transform().Position()).xy();
    // One step and no flight: speed 10 in a 0.02 s frame shifts it 0.2 units.
    const engine::Vec2 step = dir2.Normalized() * (speed * engine::Time::DeltaTime());
    transform().Translate(step);
    // A dir2 of (0, 1) turns it to 90 degrees.
    if (!BulletNotRotation)
        transform().SetRotation(engine::Quat::Euler(0, 0, std::atan2(dir2.y, dir2.x) * engine::kRad2Deg));
}

void Bullet_Slash::OnSensorBegin(engine::Shape& other) {
    if (!other.entity().HasTag("Enemy")) return;
    Damage(&other.entity().transform);
    if (engine::Entity* fx = effectDestroy.Get())
        world().Clone(fx, transform().Position(), engine::Quat::Identity());
    world().Destroy(&entity(), timeDestroy);
}

void Bullet_Slash::Damage(engine::Transform* enemy) {
    HitEnemy(enemy, damage);
}

} // namespace game
