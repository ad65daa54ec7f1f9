/*
 * Handles the arrow's contacts; whatever isn't tagged as an enemy costs it nothing.
 */
#include "game/hero/projectiles/Archer_Bullet.h"

#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "game/hero/projectiles/HitEnemy.h"

namespace game {

void Archer_Bullet::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.gameObject().CompareTag("Enemy")) return;
    HitEnemy(&other.gameObject(), damage);
    // Weakened after the hit: 10 deals 10, then 9, then 8.1.
    damage = damage * 0.9f;
    if (damage <= 1) world().pool().Return(&gameObject());
}

} // namespace game
