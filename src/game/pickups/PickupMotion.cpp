/*
 * Moves a transform by direct position writes, along the straight line to the hero or to a random
 * spot, and keeps no state between calls.
 */
#include "game/pickups/PickupMotion.h"

#include <cmath>

#include "engine/core/Entity.h"
#include "game/hero/Warrior.h"

namespace game {

void PickupMotion::StepToward(engine::Transform& self, const Warrior& hero, float maxStep) {
    const engine::Vec3 from = self.Position();
    const engine::Vec3 to = hero.transform().Position();
    const engine::Vec3 d = to - from;
    const float dist = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // The zero test covers a negative maxStep, where it alone prevents a division by zero.
    if (dist <= maxStep || dist == 0) {
        self.SetPosition(to);
        return;
    }
    self.SetPosition(from + d * (maxStep / dist));
}

void PickupMotion::OutOfWall(engine::Transform& self, engine::Random& random) {
    self.SetPosition({static_cast<float>(random.Range(-50, 50)), 10, 0});
}

} // namespace game
