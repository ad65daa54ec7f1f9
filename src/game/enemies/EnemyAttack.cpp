/*
 * Covers how an enemy hurts the hero: by touch, through the stored _Warrior, and by two kinds of
 * shot. AttackRange takes a pooled shot and sets its velocity here, while SpawnBullet clones one
 * and only hands it an aim point, leaving the flight to the shot's own components. Both add the
 * enemy's damage once the shot exists.
 */
#include <cmath>

#include "engine/core/World.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Shape.h"
#include "game/enemies/Bullet_enemy.h"
#include "game/enemies/Enemy.h"
#include "game/hero/Warrior.h"

namespace game {

// Each new contact with the hero hurts once; how often that happens is up to the colliders.
void Enemy::OnContactBegin(engine::Contact& collision) {
    if (collision.entity && collision.entity->HasTag("Player"))
        if (auto* w = _Warrior.Get()) w->TakeDamage(damage);
}

void Enemy::OnSensorBegin(engine::Shape& other) {
    if (other.entity().HasTag("Player"))
        if (auto* w = _Warrior.Get()) w->TakeDamage(damage);
}

void Enemy::AttackRange() {
    engine::Entity* tpl = projectile.Get();
    if (!tpl) return;
    const engine::Vec3 from = atp ? atp->transform.Position() : transform().Position();
    engine::Entity* shot = world().pool().Take(tpl, from, engine::Quat::Identity());
    if (!shot) return;
    auto* bullet = shot->Get<Bullet_enemy>();
    // Scheduled before the checks below, so their early exits still send the shot back; one
    // without a Bullet_enemy goes with no delay.
    world().pool().Return(shot, bullet ? bullet->timeDestroy : 0.0f);
    if (!bullet) return;
    bullet->Damage(damage);
    // Without a target the shot stays where it was fired until its lifetime ends.
    if (!target) return;
    const engine::Vec2 dir = (target->transform.Position().xy() - transform().Position().xy()).Normalized();
    const engine::Vec2 velocity = dir * bullet->speed;
    engine::Body* body = bullet->rb.Get();
    if (!body) body = shot->Get<engine::Body>();
    if (body) body->SetVelocity(velocity);
    const float angle = std::atan2(velocity.y, velocity.x) * engine::kRad2Deg;
    // The shot was taken with no rotation, so this turn is its whole heading: velocity (0, 10)
    // gives 90 degrees.
    shot->transform.Rotate({0, 0, angle});
}

void Enemy::SpawnBullet() {
    engine::Entity* tpl = projectile2.Get();
    if (!tpl) return;
    engine::Entity* shot = world().Clone(tpl, transform().Position(), engine::Quat::Identity());
    if (auto* bullet = shot ? shot->Get<Bullet_enemy>() : nullptr) {
        bullet->Damage(damage);
        if (target) {
            engine::Vec3 aim = target->transform.Position();
            aim.z = 0;
            bullet->Seek(aim);
        }
    }
    // Restarts even without a target, but an empty projectile2 returns earlier and leaves the
    // timer alone.
    timeAttack = startTimeAttack;
}

void Enemy::DestroyGameobject() {
    world().pool().Return(&entity());
}

} // namespace game
