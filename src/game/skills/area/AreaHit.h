#pragma once
// What the lingering skill objects share when they touch an enemy: the hit flash where it happened,
// and the slow that only lands on an enemy not slowed already.
#include "engine/core/Entity.h"

namespace game {

class Enemy;
class Enemy_Effect;

namespace area_hit {

/// A copy of `flash` at `where`; nothing without one. The copy ends itself.
void Flash(const engine::Ref<engine::Entity>& flash, engine::Vec3 where);

/// Slows `enemy` to its current speed less `by` for `seconds`, unless it is slowed already. The
/// speed handed over may be negative: the enemy then crawls at its floor speed.
void SlowUnlessSlowed(engine::Entity& enemy, float by, float seconds);

} // namespace area_hit
} // namespace game
