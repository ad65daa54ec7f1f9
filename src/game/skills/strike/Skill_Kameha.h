#pragma once
// A beam from the muzzle; its own length and look come from the template.
#include "game/skills/strike/SkillStrike.h"

namespace game {

class Skill_Kameha : public engine::Behaviour<Skill_Kameha, SkillStrike> {
  protected:
    void Count(Stat_Skill_Manager& stats, float dmg) override;
};

} // namespace game
