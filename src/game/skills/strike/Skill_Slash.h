#pragma once
// A slash riding the hero's slash holder: it goes back to the pool when its time is up, but a
// slash that hit something is destroyed instead, `timeDestroy` after the hit.
#include "game/skills/strike/SkillStrike.h"

namespace game {

class Skill_Slash : public engine::Behaviour<Skill_Slash, SkillStrike> {
  protected:
    void Count(Stat_Skill_Manager& stats, float dmg) override;
    void AskForEnd() override;
    void AfterHit() override;
};

} // namespace game
