#pragma once
// The hero's casts that are not operations of its own: timed routines started by the skill pass
// and owned by the hero, so they end with it.
#include "engine/core/Routine.h"

namespace engine {
class Entity;
}

namespace game {
class Warrior;
}

namespace game::skill_cast {

/// A wave of `count_Giao` spears crossing from the left, 0.1 s apart; with the spear combo a second
/// wave rises from below.
engine::Routine SkillGiao(Warrior& w);
/// `count_Rain` stars falling around the hero, 0.05 s apart.
engine::Routine SkillRain(Warrior& w);
/// `countSlash` slashes from the muzzle, 0.2 s apart, each facing the other way and 0.5 higher.
engine::Routine SkillSlash(Warrior& w);
/// Up to four shadow clones at the hero's right, left, top and bottom, 0.2 s apart (every step of
/// `count_Clone` waits, with or without a clone), each living `cone_timelive` s.
engine::Routine SpawnClone(Warrior& w);
/// Turns `copy`, a fresh copy of the hero, into a shadow clone kept at (x, y) from it.
void CloneActive(Warrior& hero, engine::Entity& copy, float x, float y);

} // namespace game::skill_cast
