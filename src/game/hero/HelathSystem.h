#pragma once
#include "engine/core/Entity.h"

namespace game {

class HealthBar;

/// A stand-alone health pair; the hero does not use it.
class HelathSystem : public engine::Behaviour<HelathSystem> {
  public:
    float curHelath = 0;
    float maxHelath = 0;
    engine::Ref<HealthBar> healthBar;

    void Start() override { curHelath = maxHelath; }
};

} // namespace game
