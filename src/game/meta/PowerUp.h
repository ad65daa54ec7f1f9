#pragma once
// A shop label that shows the experience power-up's level each frame ("LV: n" or "LV MAX").
#include <cstdint>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/ui/UiText.h"

namespace game {

class PowerUpManager;

class PowerUp : public engine::Behaviour<PowerUp> {
  public:
    engine::Ref<PowerUpManager> power;
    /// Not used.
    engine::Ref<engine::UiText> Description;
    engine::Ref<engine::UiText> lv;
    /// Not used.
    std::vector<int32_t> price;

    void Update() override;
};

} // namespace game
