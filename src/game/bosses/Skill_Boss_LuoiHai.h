#pragma once
// Death's scythe: flies straight out of the ring, then after a few seconds starts spinning and
// flies in tight circles. Hurts the hero once and goes back to the pool.
#include <cstdint>

#include "engine/core/Entity.h"
#include "engine/core/Routine.h"

namespace game {

class Skill_Boss_LuoiHai : public engine::Behaviour<Skill_Boss_LuoiHai> {
  public:
    /// Set by the boss after taking the scythe; 0 when enabled.
    int32_t damage = 0;
    /// Spin angle in degrees, kept by the instance: the spin starts from it, not from the launch angle.
    float rotz = 0;
    /// True while spinning.
    bool canattack = false;
    /// Units per second along its own x axis.
    float flySpeed = 10;
    /// Degrees per second once spinning.
    float spinSpeed = 400;
    /// Seconds of straight flight before the spin.
    float straightTime = 3;
    /// Seconds of life in the pool.
    float lifetime = 30;

    void OnActivate() override;
    void OnDeactivate() override;
    void Update() override;
    void OnSensorBegin(engine::Shape& other) override;

  private:
    engine::Routine Attack();
};

} // namespace game
