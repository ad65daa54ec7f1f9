/*
 * Hurts the hero on contact, optionally blinds and leaves an effect, then goes back to the pool;
 * entities with other tags are ignored.
 */
#include "game/enemies/Bullet_enemy.h"

#include "engine/core/World.h"
#include "engine/physics/Shape.h"
#include "game/hero/Warrior.h"
#include "game/hero/Warrior_Effect.h"

namespace game {

void Bullet_enemy::OnActivate() {
    // Damage(d) only adds, so a reused shot would otherwise carry the sum of its former life.
    damage = 0;
}

void Bullet_enemy::Damage(int32_t d) {
    damage += d;
}

void Bullet_enemy::Seek(engine::Vec3 point) {
    target = point;
}

void Bullet_enemy::OnSensorBegin(engine::Shape& other) {
    engine::Entity& hit = other.entity();
    if (!hit.HasTag("Player")) return;
    if (auto* w = hit.Get<Warrior>()) w->TakeDamage(damage);
    if (isShadow)
        if (auto* effects = hit.Get<Warrior_Effect>()) effects->TakeEffectBlind(TimeBlinded, true);
    if (engine::Entity* fx = effectDestroy.Get())
        world().Clone(fx, transform().Position(), engine::Quat::Identity());
    // A copied shot (not from the pool) is destroyed instead.
    world().pool().Return(&entity());
}

} // namespace game
