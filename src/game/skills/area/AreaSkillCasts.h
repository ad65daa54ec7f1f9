#pragma once
// The casts of the lingering skills: the Molotov throw (a timed routine of the hero) and the
// spawner's tornadoes, wisps and ice fields. The Fire Shield's window is Warrior::SkillFireShield.
#include "engine/core/Routine.h"

namespace game {
class SkillManager;
class Warrior;
} // namespace game

namespace game::skill_cast {

/// `count_Freefire` bottles (two more from the combo template with the Molotov combo) dropped onto
/// random points within 6 of the hero, 0.3 s apart.
engine::Routine FreFire(Warrior& w);

/// The spawner's turns; `rangeSkill` is the spawner's own. Each restarts its timer when it casts.
void CastTornado(Warrior& w, SkillManager& s, float rangeSkill);
void CastWisp(Warrior& w, SkillManager& s, float rangeSkill);
void CastIce(Warrior& w, SkillManager& s, float rangeSkill);

} // namespace game::skill_cast
