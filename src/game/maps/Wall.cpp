/*
 * Sends anything tagged "EXP" that meets the wall to a random spot near the hero, whether the wall
 * reports a sensor or a solid contact. Without a hero the gem stays put.
 */
#include "game/maps/Wall.h"

#include "engine/core/World.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Shape.h"

namespace game {

void Wall::Relocate(engine::Entity& gem) {
    engine::Entity* hero = player.Get();
    if (!hero) return;
    const engine::Vec3 at = hero->transform.Position();
    // The upper bound is excluded: a hero at x = 10 gives 7 to 12.
    const int a = world().random().Range(-3, 3);
    const int b = world().random().Range(-3, 3);
    gem.transform.SetPosition({at.x + a, at.y + b, 0});
}

void Wall::OnSensorBegin(engine::Shape& other) {
    if (other.entity().HasTag("EXP")) Relocate(other.entity());
}

void Wall::OnContactBegin(engine::Contact& collision) {
    if (collision.entity && collision.entity->HasTag("EXP")) Relocate(*collision.entity);
}

// A random spot may touch the wall again, so lasting contact draws another.
void Wall::OnContactStay(engine::Contact& collision) {
    if (collision.entity && collision.entity->HasTag("EXP")) Relocate(*collision.entity);
}

} // namespace game
