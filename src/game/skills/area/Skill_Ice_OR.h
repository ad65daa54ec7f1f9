#pragma once
// The ice field's root: it lives `TimeDestoy` s; with Thunder learnt it also calls lightning strikes
// into the square around it every `startTimeThunder` s. The slowing circle is its child (Skill_Ice).
#include <cstdint>

#include "engine/core/Entity.h"

namespace game {

class Skill_Ice_OR : public engine::Behaviour<Skill_Ice_OR> {
  public:
    /// Seconds from its first frame to its destruction.
    float TimeDestoy = 4;
    /// Seconds a touched enemy stays slowed, and the speed taken off it.
    float TimeSlow = 0;
    float SpeedSlow = 0;
    /// Size: the child's scale, and the half-size of the strikes' square.
    int32_t RangeSlow = 1;
    /// Damage of each strike.
    float Damage = 0;
    bool isThunder = false;
    /// Template of the strike (a Skill_Thunder).
    engine::Ref<engine::Entity> Thunder;
    float timeThunder = 0;
    float startTimeThunder = 1;
    int32_t countThunder = 0;

    void Update() override;

  private:
    void CallStrikes();
};

} // namespace game
