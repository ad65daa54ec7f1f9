#pragma once
// The hit every hero projectile deals: the enemy's own damage intake, if the object is an enemy.
#include "engine/core/Entity.h"
#include "game/enemies/Enemy.h"

namespace game {

/// Calls TakeDamge(damage) on the Enemy of `go`; nothing for none or an object without one.
inline void HitEnemy(engine::Entity* go, float damage) {
    if (!go) return;
    if (auto* e = go->Get<Enemy>()) e->TakeDamge(damage);
}

/// The same for a transform (the projectiles' `Damage(enemy)` operation).
inline void HitEnemy(engine::Transform* t, float damage) {
    HitEnemy(t ? &t->entity() : nullptr, damage);
}

} // namespace game
