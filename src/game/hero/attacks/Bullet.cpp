/*
 * Counts the enemies a dagger touches and returns it on the second; OnActivate zeroes count and
 * damage so that a reused dagger starts afresh.
 */
#include "game/hero/attacks/Bullet.h"

#include "engine/core/World.h"
#include "engine/physics/Shape.h"
#include "game/hero/attacks/HitEnemy.h"

namespace game {

void Bullet::OnActivate() {
    damage = 0;
    countE = 0;
}

void Bullet::OnSensorBegin(engine::Shape& other) {
    if (!other.entity().HasTag("Enemy")) return;
    countE += 1;
    HitEnemy(&other.entity(), damage);
    if (countE == 2) world().pool().Return(&entity());
}

void Bullet::Damage(engine::Transform* enemy) {
    HitEnemy(enemy, damage);
}

} // namespace game
