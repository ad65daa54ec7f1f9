/*
 * Activation clears the damage of the shot's previous use and books the timed return, so the
 * shooter must write damage after the take.
 */
#include "game/pets/Bullet_Pet.h"

#include "engine/core/World.h"
#include "engine/physics/Shape.h"
#include "game/hero/attacks/HitEnemy.h"

namespace game {

void Bullet_Pet::OnActivate() {
    damage = 0;
    world().pool().Return(&entity(), kLifetime);
}

void Bullet_Pet::OnSensorBegin(engine::Shape& other) {
    if (!other.entity().HasTag("Enemy")) return;
    HitEnemy(&other.entity(), damage);
    world().pool().Return(&entity());
}

} // namespace game
