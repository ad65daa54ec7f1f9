#pragma once
#include "engine/core/Entity.h"

namespace game {

/// Returns its effect object to the pool `timeDestroy` seconds after its first frame.
class DestroyEffect : public engine::Behaviour<DestroyEffect> {
  public:
    float timeDestroy = 1;

    void Update() override;
};

} // namespace game
