#pragma once
// A lightning strike on an enemy (Thunder, and the ice fields' strikes).
#include "game/skills/strike/SkillStrike.h"

namespace game {

class Skill_Thunder : public engine::Behaviour<Skill_Thunder, SkillStrike> {
protected:
    void Count(Stat_Skill_Manager& stats, float dmg) override;
};

} // namespace game
