#pragma once
// Keeps the HUD's canvas at the size the player chose (Comfort::uiScale).
#include "engine/core/Entity.h"

namespace engine {
class Canvas;
}

namespace game {

class HudScale : public engine::Behaviour<HudScale> {
  public:
    engine::Ref<engine::Canvas> canvas;
    void Update() override;
};

} // namespace game
