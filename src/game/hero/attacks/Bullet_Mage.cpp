/*
 * Resolves a bolt's hit by its kind flags, tested in the order blue, red, yellow: a bolt with
 * several acts as the first, and one with none does nothing. Start records the colour and radius
 * that OnActivate gives back to a reused red bolt.
 */
#include "game/hero/attacks/Bullet_Mage.h"

#include "engine/core/World.h"
#include "game/enemies/Enemy_Effect.h"
#include "game/hero/attacks/HitEnemy.h"

namespace game {

void Bullet_Mage::Start() {
    rb = Get<engine::Body>();
    if (isRed)
        if (auto* circle = circleShape.Get()) radius = circle->radius;
    spriteRenderer = entity().FindInChildren<engine::SpriteRenderer>();
    if (auto* sprite = spriteRenderer.Get()) red = sprite->color;
}

// Undoes what the explosion changed during the previous use (the first use has nothing to undo).
void Bullet_Mage::OnActivate() {
    if (!isRed) return;
    if (auto* sprite = spriteRenderer.Get()) sprite->color = red;
    // A radius of 0 means none has been recorded yet, so the collider is left alone.
    if (auto* circle = circleShape.Get(); circle && radius > 0) circle->radius = radius;
}

void Bullet_Mage::OnSensorBegin(engine::Shape& other) {
    engine::Entity& enemy = other.entity();
    if (!enemy.HasTag("Enemy")) return;
    if (isBlue) {
        HitEnemy(&enemy, damage);
        world().pool().Return(&entity());
    } else if (isRed) {
        HitEnemy(&enemy, damage);
        // The delay gives the widened collider time to reach more enemies.
        world().pool().Return(&entity(), 0.25f);
        if (auto* a = _animator.Get(); a && a->Controller()) a->SetTrigger("Boom");
    } else if (isYellow) {
        HitEnemy(&enemy, damage);
        if (auto* effect = enemy.Get<Enemy_Effect>()) effect->TakeEffectStun(1, 0);
        world().pool().Return(&entity());
    }
}

} // namespace game
