#pragma once
// The casts of the skills whose objects keep a behaviour of their own: bubble turrets (hero pass)
// and the chain bolt (spawner). The electric balls' window and the sword volley are the hero's own
// operations (OrbitSkillCasts.cpp).
#include "engine/core/Math.h"

namespace game {
class SkillManager;
class Warrior;
} // namespace game

namespace game::skill_cast {

/// Switches on the first `count_Circle` turrets (at most 5) once the cooldown has run out.
void Bubble(Warrior& w, SkillManager& s);
/// One chain bolt from `from` at the first enemy in reach once the cooldown has run out.
void Statikk(Warrior& w, SkillManager& s, engine::Vec3 from);

} // namespace game::skill_cast
