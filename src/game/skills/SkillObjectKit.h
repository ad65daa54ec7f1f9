#pragma once
// What the skill objects that keep going after a hit share: the hit with its flash, and facing the
// way they fly.
#include <cmath>

#include "engine/core/World.h"
#include "game/hero/attacks/HitEnemy.h"

namespace game {

/// Damages `enemy` and takes a copy of `flash` (may be empty) from the pool halfway between it and `by`.
inline void HitWithFlash(engine::Entity& by, engine::Entity& enemy, float damage, engine::Entity* flash) {
    HitEnemy(&enemy, damage);
    if (!flash) return;
    const engine::Vec3 at = (by.transform.Position() + enemy.transform.Position()) * 0.5f;
    by.world().pool().Take(flash, at, engine::Quat::Identity());
}

/// Turns `t` about the screen axis so its x axis points along `dir`; a zero `dir` leaves it.
inline void FaceAlong(engine::Transform& t, engine::Vec2 dir) {
    if (dir.x != 0 || dir.y != 0) t.SetEulerAngles({0, 0, std::atan2(dir.y, dir.x) * engine::kRad2Deg});
}

} // namespace game
