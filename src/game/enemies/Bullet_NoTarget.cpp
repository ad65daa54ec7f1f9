/*
 * Steers a shot toward its target each frame and, on touching an object tagged Enemy, destroys the
 * shot, deals its damage and leaves an optional effect. Seek supplies the target that Update
 * chases. The float Damage raises the stored amount and the Transform one spends it. The hit goes
 * to whatever enemy is touched, which need not be the target.
 */
#include "game/enemies/Bullet_NoTarget.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "game/enemies/Enemy.h"

namespace game {

void Bullet_NoTarget::Update() {
    const float step = speed * engine::Time::DeltaTime();
    // An enemy back in the pool is gone from the scene as much as a destroyed one.
    engine::GameObject* aim = target.Get();
    if (!aim || !aim->ActiveInHierarchy()) {
        // Right follows the last rotation set while homing, so a shot that turns keeps its final
        // heading.
        transform().Translate(transform().Right() * step);
    } else {
        // Kept at full length and normalized only for the step: at speed 10 a 0.02 s frame moves
        // 0.2 units, however far the target is.
        dir2 = aim->transform.Position().xy() - transform().Position().xy();
        transform().Translate(engine::Vec3(dir2.Normalized() * step));
        if (!BulletNotRotation)
            transform().SetRotation(engine::Quat::Euler(0, 0, std::atan2(dir2.y, dir2.x) * engine::kRad2Deg));
    }
    world().Destroy(&gameObject(), timeDestroy);
}

void Bullet_NoTarget::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject& hit = other.gameObject();
    if (!hit.CompareTag("Enemy")) return;
    world().Destroy(&gameObject());
    if (hit.GetComponent<Enemy>()) Damage(hit.transform);
    if (engine::GameObject* fx = effectDestroy.Get())
        world().Instantiate(fx, transform().Position(), engine::Quat::Identity());
}

void Bullet_NoTarget::Damage(float d) { damage += d; }

void Bullet_NoTarget::Damage(engine::Transform& enemy) {
    if (auto* en = enemy.gameObject().GetComponent<Enemy>()) en->TakeDamge(damage);
}

void Bullet_NoTarget::Seek(engine::GameObject* t) { target = t; }

} // namespace game
