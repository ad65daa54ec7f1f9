/*
 * Manages a pooled shot's stay in the world, which ends at an enemy hit or after `kLifetime`.
 */
#include "game/pets/Bullet_Pet.h"

#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "game/hero/projectiles/HitEnemy.h"

namespace game {

void Bullet_Pet::OnEnable() {
    // A reused shot would otherwise keep the damage of its previous flight.
    damage = 0;
    world().pool().Return(&gameObject(), kLifetime);
}

void Bullet_Pet::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.gameObject().CompareTag("Enemy")) return;
    HitEnemy(&other.gameObject(), damage);
    world().pool().Return(&gameObject());
}

} // namespace game
