#pragma once
// The wisp's electricity: every enemy it reaches takes the skill table's current wisp damage, so a
// card taken while a wisp is out strengthens it at once.
#include "engine/core/Entity.h"

namespace game {

class SkillManager;

class Skill_wisp_electric : public engine::Behaviour<Skill_wisp_electric> {
  public:
    engine::Ref<SkillManager> sk;
    /// Flash copied at every shocked enemy; may be empty.
    engine::Ref<engine::Entity> effectHit;

    void Start() override;
    void OnSensorBegin(engine::Shape& other) override;
};

} // namespace game
