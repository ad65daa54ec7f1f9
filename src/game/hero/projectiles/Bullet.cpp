/*
 * Counts enemy contacts and pools the dagger at the second.
 */
#include "game/hero/projectiles/Bullet.h"

#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "game/hero/projectiles/HitEnemy.h"

namespace game {

void Bullet::OnEnable() {
    // Damage(float) adds to this, so a reused dagger would otherwise keep its last throw's share.
    damage = 0;
    countE = 0;
}

void Bullet::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.gameObject().CompareTag("Enemy")) return;
    countE += 1;
    HitEnemy(&other.gameObject(), damage);
    if (countE == 2) world().pool().Return(&gameObject());
}

void Bullet::Damage(engine::Transform* enemy) { HitEnemy(enemy, damage); }

} // namespace game
