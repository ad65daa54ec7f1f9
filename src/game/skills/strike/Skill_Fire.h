#pragma once
// A burning patch under an enemy. Its damage is the template's: no cast writes one.
#include "game/skills/strike/SkillStrike.h"

namespace game {

class Skill_Fire : public engine::Behaviour<Skill_Fire, SkillStrike> {
  public:
    /// The cast's scale operation: the damage is ignored, the patch grows to (s, s, 0).
    void Scale(float ignoredDamage, float s);

  protected:
    void Count(Stat_Skill_Manager& stats, float dmg) override;
    bool ResetsDamage() const override { return false; }
};

} // namespace game
