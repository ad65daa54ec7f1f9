#pragma once
// A spear crossing the screen under a tween; the cast asks for its return, so it has no end of
// its own. Its trail is cleared when it goes back, or its next life would start with a streak.
#include "engine/render/TrailRenderer.h"
#include "game/skills/strike/SkillStrike.h"

namespace game {

class Skill_Spear : public engine::Behaviour<Skill_Spear, SkillStrike> {
  public:
    engine::Ref<engine::TrailRenderer> trailRenderer;

    void OnDeactivate() override;

  protected:
    void Count(Stat_Skill_Manager& stats, float dmg) override;
    void AskForEnd() override {}
};

} // namespace game
