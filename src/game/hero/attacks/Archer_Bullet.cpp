/*
 * Deals an arrow's hit before weakening it: damage 1.1 lands in full, drops to 0.99 and sends the
 * arrow back.
 */
#include "game/hero/attacks/Archer_Bullet.h"

#include "engine/core/World.h"
#include "engine/physics/Shape.h"
#include "game/hero/attacks/HitEnemy.h"

namespace game {

void Archer_Bullet::OnSensorBegin(engine::Shape& other) {
    if (!other.entity().HasTag("Enemy")) return;
    HitEnemy(&other.entity(), damage);
    damage = damage * 0.9f;
    if (damage <= 1) world().pool().Return(&entity());
}

} // namespace game
