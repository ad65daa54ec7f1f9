/*
 * Deals the enemy's contact damage and fires its two kinds of shot. Contact goes straight to the
 * stored hero, while shots carry the damage in a Bullet_enemy. AttackRange takes a shot from the
 * pool and sets its velocity itself; SpawnBullet makes a copy and only gives it an aim point. With
 * an empty template neither fires.
 */
#include <cmath>

#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "game/enemies/Bullet_enemy.h"
#include "game/enemies/Enemy.h"
#include "game/hero/Warrior.h"

namespace game {

// Each new contact with the hero hurts once; how often that happens is up to the colliders.
void Enemy::OnCollisionEnter2D(engine::Collision2D& collision) {
    if (collision.gameObject && collision.gameObject->CompareTag("Player"))
        if (auto* w = _Warrior.Get()) w->TakeDamage(damage);
}

void Enemy::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().CompareTag("Player"))
        if (auto* w = _Warrior.Get()) w->TakeDamage(damage);
}

void Enemy::AttackRange() {
    engine::GameObject* tpl = projectile.Get();
    if (!tpl) return;
    const engine::Vec3 from = atp ? atp->transform.Position() : transform().Position();
    engine::GameObject* shot = world().pool().Take(tpl, from, engine::Quat::Identity());
    if (!shot) return;
    auto* bullet = shot->GetComponent<Bullet_enemy>();
    // Scheduled before the check below, so that a shot without a Bullet_enemy also goes back, with
    // a delay of 0.
    world().pool().Return(shot, bullet ? bullet->timeDestroy : 0.0f);
    if (!bullet) return;
    bullet->Damage(damage);
    // Without a target the shot stays where it was fired until its lifetime ends.
    if (!target) return;
    const engine::Vec2 dir = (target->transform.Position().xy() - transform().Position().xy()).Normalized();
    const engine::Vec2 velocity = dir * bullet->speed;
    engine::Rigidbody2D* body = bullet->rb.Get();
    if (!body) body = shot->GetComponent<engine::Rigidbody2D>();
    if (body) body->SetVelocity(velocity);
    // The shot was taken with no rotation, so turning it by this angle faces it along its flight:
    // a velocity of (0, 10) gives 90 degrees.
    const float angle = std::atan2(velocity.y, velocity.x) * engine::kRad2Deg;
    shot->transform.Rotate({0, 0, angle});
}

void Enemy::SpawnBullet() {
    engine::GameObject* tpl = projectile2.Get();
    if (!tpl) return;
    engine::GameObject* shot = world().Instantiate(tpl, transform().Position(), engine::Quat::Identity());
    if (auto* bullet = shot ? shot->GetComponent<Bullet_enemy>() : nullptr) {
        bullet->Damage(damage);
        if (target) {
            engine::Vec3 aim = target->transform.Position();
            aim.z = 0;
            // BulletFlight reads the aim point once, in its Start, so it has to be written right
            // after the copy is made.
            bullet->Seek(aim);
        }
    }
    // Reached with or without a target, but not when projectile2 is empty.
    timeAttack = startTimeAttack;
}

void Enemy::DestroyGameobject() { world().pool().Return(&gameObject()); }

} // namespace game
