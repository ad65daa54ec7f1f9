#pragma once
// Movement the gold and experience pickups share: the pull toward the hero and the escape from a wall.
#include "engine/core/Random.h"
#include "engine/core/Transform.h"

namespace game {

class Warrior;

struct PickupMotion {
    /// Moves `self` toward the hero by at most `maxStep` world units, landing on it when closer.
    static void StepToward(engine::Transform& self, const Warrior& hero, float maxStep);
    /// Puts a pickup caught in a wall back on open ground: (x, 10, 0), x a whole number in [-50, 49].
    static void OutOfWall(engine::Transform& self, engine::Random& random);
};

} // namespace game
