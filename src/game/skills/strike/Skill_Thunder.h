#pragma once
// A lightning strike on an enemy (Thunder, and the ice fields' strikes).
#include "game/skills/strike/SkillStrike.h"

namespace game {

class Skill_Thunder : public engine::Behaviour<Skill_Thunder, SkillStrike> {
  public:
    /// The strike's light at full, kept so that a softened strike can be set from it each life.
    float lightIntensity = -1;
    /// With reduced flashing, the strike's light and picture at this share.
    float softened = 0.45f;
    void OnActivate() override;

  protected:
    void Count(Stat_Skill_Manager& stats, float dmg) override;
};

} // namespace game
