#pragma once
// One slash of the Wedingo's ring: flies straight out, hurts the hero once, back to the pool.
#include <cstdint>

#include "engine/core/Entity.h"

namespace game {

class Boss_Wedingo_Slash_Skill : public engine::Behaviour<Boss_Wedingo_Slash_Skill> {
  public:
    /// Set by the boss after taking the slash; 0 when enabled.
    int32_t damage = 0;
    /// Units per second along its own x axis.
    float flySpeed = 13;
    /// Seconds of life in the pool.
    float lifetime = 7;

    void OnActivate() override;
    void Update() override;
    void OnSensorBegin(engine::Shape& other) override;
};

} // namespace game
