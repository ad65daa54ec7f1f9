#pragma once
#include "engine/core/Entity.h"

namespace game {

/// Keeps its object on the mouse pointer, in world coordinates through the main camera.
class CustomCusor : public engine::Behaviour<CustomCusor> {
  public:
    void Update() override;
};

} // namespace game
