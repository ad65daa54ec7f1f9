#pragma once
// The hit every hero projectile deals: the enemy's own damage intake, if the object is an enemy.
#include "engine/core/GameObject.h"
#include "game/enemies/Enemy.h"

namespace game {

/// Calls TakeDamge(damage) on the Enemy of `go`; nothing for none or an object without one.
inline void HitEnemy(engine::GameObject* go, float damage) {
    if (!go) return;
    if (auto* e = go->GetComponent<Enemy>()) e->TakeDamge(damage);
}

/// The same for a transform (the projectiles' `Damage(enemy)` operation).
inline void HitEnemy(engine::Transform* t, float damage) { HitEnemy(t ? &t->gameObject() : nullptr, damage); }

} // namespace game
