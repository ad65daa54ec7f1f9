/*
 * Resolves an enemy contact by the bolt's colour flag and sends the bolt back to the pool. Start
 * records the normal look and radius, which OnEnable gives back to a red bolt, since a pooled
 * object keeps its changes between uses.
 */
#include "game/hero/projectiles/Bullet_Mage.h"

#include "engine/core/World.h"
#include "game/hero/projectiles/HitEnemy.h"
#include "game/enemies/Enemy_Effect.h"

namespace game {

void Bullet_Mage::Start() {
    rb = GetComponent<engine::Rigidbody2D>();
    if (isRed)
        if (auto* circle = circleCollider2D.Get()) radius = circle->radius;
    spriteRenderer = gameObject().GetComponentInChildren<engine::SpriteRenderer>();
    if (auto* sprite = spriteRenderer.Get()) red = sprite->color;
}

// Undoes what the explosion changed during the previous use (the first use has nothing to undo).
void Bullet_Mage::OnEnable() {
    if (!isRed) return;
    if (auto* sprite = spriteRenderer.Get()) sprite->color = red;
    // A radius of 0 means Start has recorded nothing yet; writing it would shrink the collider to
    // a point.
    if (auto* circle = circleCollider2D.Get(); circle && radius > 0) circle->radius = radius;
}

void Bullet_Mage::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject& enemy = other.gameObject();
    if (!enemy.CompareTag("Enemy")) return;
    // The first flag set wins, in the order blue, red, yellow; with none set the contact does
    // nothing.
    if (isBlue) {
        HitEnemy(&enemy, damage);
        world().pool().Return(&gameObject());
    } else if (isRed) {
        HitEnemy(&enemy, damage);
        // The delay leaves the collider in play while the blast shows.
        world().pool().Return(&gameObject(), 0.25f);
        if (auto* a = _animator.Get(); a && a->Controller()) a->SetTrigger("Boom");
    } else if (isYellow) {
        HitEnemy(&enemy, damage);
        if (auto* effect = enemy.GetComponent<Enemy_Effect>()) effect->TakeEffectStun(1, 0);
        world().pool().Return(&gameObject());
    }
}

} // namespace game
