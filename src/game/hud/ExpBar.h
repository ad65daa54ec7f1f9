#pragma once
// The experience bar, driven by the level system.
#include "engine/core/Entity.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSlider.h"

namespace game {

class ExpBar : public engine::Behaviour<ExpBar> {
  public:
    engine::Ref<engine::UiSlider> slider;
    engine::Ref<engine::UiImage> fill;

    /// Maximum = exp and a full bar.
    void SetMaxExp(float exp);
    void SetExp(float exp);
};

} // namespace game
