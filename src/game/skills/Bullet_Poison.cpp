#include "game/skills/Bullet_Poison.h"

#include "engine/physics/Collider2D.h"
#include "game/enemies/Enemy_Effect.h"

namespace game {

// Writes the poison directly, stacks untouched, as TakeEffectPoison(damage, 3, true) would.
void Bullet_Poison::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!canBulletPoison || !other.gameObject().CompareTag("Enemy")) return;
    auto* effect = other.gameObject().GetComponent<Enemy_Effect>();
    if (!effect) return;
    effect->isPoisoned = true;
    effect->timePoisoned = 3;
    effect->poisonDamage = damage;
}

} // namespace game
