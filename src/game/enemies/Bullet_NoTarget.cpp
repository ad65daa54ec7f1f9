/*
 * Steers a shot toward its target every frame and, on touching an entity tagged Enemy, deals its
 * accumulated damage and leaves an optional effect. Seek sets the target and Damage(float) raises
 * the amount, so both belong before the hit.
 */
#include "game/enemies/Bullet_NoTarget.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/physics/Shape.h"
#include "game/enemies/Enemy.h"

namespace game {

void Bullet_NoTarget::Update() {
    const float step = speed * engine::Time::DeltaTime();
    // An enemy back in the pool is gone from the scene as much as a destroyed one.
    engine::Entity* aim = target.Get();
    if (!aim || !aim->IsActiveInTree()) {
        // Right still points along the last homing turn, so the shot keeps its course; with
        // BulletNotRotation set it follows its own rotation instead.
        transform().Translate(transform().Right() * step);
    } else {
        dir2 = aim->transform.Position().xy() - transform().Position().xy();
        transform().Translate(engine::Vec3(dir2.Normalized() * step));
        if (!BulletNotRotation)
            transform().SetRotation(engine::Quat::Euler(0, 0, std::atan2(dir2.y, dir2.x) * engine::kRad2Deg));
    }
    world().Destroy(&entity(), timeDestroy);
}

void Bullet_NoTarget::OnSensorBegin(engine::Shape& other) {
    engine::Entity& hit = other.entity();
    if (!hit.HasTag("Enemy")) return;
    // The lines below still use damage and position, so they rely on the removal not taking effect
    // on the spot.
    world().Destroy(&entity());
    if (hit.Get<Enemy>()) Damage(hit.transform);
    if (engine::Entity* fx = effectDestroy.Get())
        world().Clone(fx, transform().Position(), engine::Quat::Identity());
}

void Bullet_NoTarget::Damage(float d) {
    damage += d;
}

void Bullet_NoTarget::Damage(engine::Transform& enemy) {
    if (auto* en = enemy.entity().Get<Enemy>()) en->TakeDamge(damage);
}

void Bullet_NoTarget::Seek(engine::Entity* t) {
    target = t;
}

} // namespace game
