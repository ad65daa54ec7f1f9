#pragma once
// What every cast measures and picks: enemies from the hero's in-reach list, directions and aim
// angles, the muzzle. Shared by the hero's pass, its timed routines and the spawner.
#include <cmath>
#include <cstddef>
#include <limits>

#include "engine/core/Entity.h"
#include "game/hero/CheckTargets.h"
#include "game/hero/Warrior.h"
#include "game/skills/combo/Skill_Combo.h"

namespace game::cast {

/// Entry i of the hero's in-reach list when its enemy is still about (not destroyed, not back in
/// the pool), else null.
inline engine::Entity* EnemyAt(const Warrior& w, int i) {
    const game::CheckTargets* area = w.CheckTargets.Get();
    if (!area || i < 0 || static_cast<size_t>(i) >= area->Enemies.size()) return nullptr;
    engine::Entity* go = area->Enemies[static_cast<size_t>(i)].Get();
    return go && go->IsActiveInTree() ? go : nullptr;
}

inline int EnemiesInRange(const Warrior& w) {
    const game::CheckTargets* area = w.CheckTargets.Get();
    return area ? static_cast<int>(area->Enemies.size()) : 0;
}

/// Distance from the hero to its target (infinite without one).
inline float TargetDistance(const Warrior& w) {
    const engine::Entity* t = w.target.Get();
    return t ? engine::Vec3::Distance(w.transform().Position(), t->transform.Position())
             : std::numeric_limits<float>::infinity();
}

/// Unit vector from `from` to `to` in the plane; zero when the points nearly coincide.
inline engine::Vec2 Direction(engine::Vec3 from, engine::Vec3 to) {
    return (to - from).xy().Normalized();
}

/// Degrees of a direction, atan2(y, x).
inline float AimAngle(engine::Vec2 dir) {
    return std::atan2(dir.y, dir.x) * engine::kRad2Deg;
}

/// Whole degrees between the shots of a cast spread all around: 360 / count, but at least 1, so a
/// count above 360 still fires a full circle (one shot a degree) instead of none.
inline int AngleStep(int count) {
    return count > 360 ? 1 : 360 / count;
}

/// `q` turned by `deg` degrees about the screen axis.
inline engine::Quat Turned(engine::Quat q, float deg) {
    return q * engine::Quat::Euler(0, 0, deg);
}

/// The muzzle, or the hero itself without one.
inline engine::Transform& Muzzle(Warrior& w) {
    engine::Entity* p = w.attackPoint.Get();
    return p ? p->transform : w.transform();
}

/// Whether the hero owns the combo behind `flag`.
inline bool Owns(const Warrior& w, bool Skill_Combo::*flag) {
    const Skill_Combo* c = w.skill_Combo.Get();
    return c && c->*flag;
}

/// +1 or -1: the sign of the hero's horizontal scale.
inline float FacingSign(const Warrior& w) {
    return w.transform().LocalScale().x < 0 ? -1.0f : 1.0f;
}

} // namespace game::cast
