/*
 * Hurts the hero on contact with damage the shooter has added beforehand, may blind him, leaves an
 * optional effect and hands the shot to the pool.
 */
#include "game/enemies/Bullet_enemy.h"

#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "game/hero/Warrior.h"
#include "game/hero/Warrior_Effect.h"

namespace game {

// Damage adds rather than sets, so a reused shot without this reset would keep the last amount: 5
// and then 5 would hit for 10.
void Bullet_enemy::OnEnable() { damage = 0; }

void Bullet_enemy::Damage(int32_t d) { damage += d; }

void Bullet_enemy::Seek(engine::Vec3 point) { target = point; }

void Bullet_enemy::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject& hit = other.gameObject();
    if (!hit.CompareTag("Player")) return;
    if (auto* w = hit.GetComponent<Warrior>()) w->TakeDamage(damage);
    if (isShadow)
        if (auto* effects = hit.GetComponent<Warrior_Effect>()) effects->TakeEffectBlind(TimeBlinded, true);
    if (engine::GameObject* fx = effectDestroy.Get())
        world().Instantiate(fx, transform().Position(), engine::Quat::Identity());
    // A copied shot (not from the pool) is destroyed instead.
    world().pool().Return(&gameObject());
}

} // namespace game
