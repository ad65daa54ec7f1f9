#pragma once
// The wisp: a spark left on an enemy whose electricity (a child, Skill_wisp_electric) pulses out ten
// times and shocks what it reaches; it ends after `timedestroy` s.
#include "engine/core/Entity.h"

namespace game {

class Skill_Wisp : public engine::Behaviour<Skill_Wisp> {
  public:
    float timedestroy = 10;
    /// Written by the cast; the shocks read the skill table's current value instead.
    float damage = 0;
    /// The child carrying the electricity.
    engine::Ref<engine::Entity> electric;

    void Start() override;
};

} // namespace game
