#pragma once
// The second caster on the hero's object: each frame with a target it fires the skills that land on
// enemies (poison bottles, fire patches, beams). Its skill range is the hero's at the first frame.
#include "engine/core/Entity.h"

namespace game {

class SkillManager;
class Warrior;
class Skill_Combo;
class CheckTargets;

class SpawnSkill : public engine::Behaviour<SpawnSkill> {
  public:
    engine::Ref<SkillManager> sk;
    engine::Ref<Warrior> warrior;
    engine::Ref<Skill_Combo> skill_Combo;
    engine::Ref<game::CheckTargets> checkTargets;
    /// The hero's `rangeSkill` when this started; later changes do not reach it.
    float rangeSkill = 0;

    void Start() override;
    void Update() override { Skill(); }
    void Skill();

  private:
    void Singed(Warrior& w, SkillManager& s);
    void Fire(Warrior& w, SkillManager& s);
    void Kameha(Warrior& w, SkillManager& s);
};

} // namespace game
