/*
 * Treats trigger entry, collision entry and continued collision alike: an object tagged "EXP" is
 * moved to a random spot around the hero.
 */
#include "game/run/Wall.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"

namespace game {

void Wall::Relocate(engine::GameObject& gem) {
    engine::GameObject* hero = player.Get();
    if (!hero) return;
    engine::log::Info("EXP");
    const engine::Vec3 at = hero->transform.Position();
    const int a = world().random().Range(-3, 3);
    const int b = world().random().Range(-3, 3);
    // Z becomes 0 whatever the hero's depth. With the hero at (10, 4) and draws of -3 and 2, the
    // gem lands at (7, 6).
    gem.transform.SetPosition({at.x + a, at.y + b, 0});
}

void Wall::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().CompareTag("EXP")) Relocate(other.gameObject());
}

void Wall::OnCollisionEnter2D(engine::Collision2D& collision) {
    if (collision.gameObject && collision.gameObject->CompareTag("EXP")) Relocate(*collision.gameObject);
}

// A gem whose new spot still touches the wall gets no fresh enter event, so continued contact
// draws another spot.
void Wall::OnCollisionStay2D(engine::Collision2D& collision) {
    if (collision.gameObject && collision.gameObject->CompareTag("EXP")) Relocate(*collision.gameObject);
}

} // namespace game
