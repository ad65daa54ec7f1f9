#pragma once
// Hover colours of the game-speed button.
#include <string_view>

#include "engine/core/Entity.h"
#include "engine/ui/UiImage.h"

namespace game {

class BT_Speed : public engine::Behaviour<BT_Speed> {
  public:
    engine::Ref<engine::Entity> bt;
    engine::Ref<engine::UiImage> Image;
    engine::Color over = engine::Color::White();
    engine::Color exit = engine::Color::White();

    /// Takes the button's image, colours it `exit` and hooks the button's hover calls.
    void Start() override;
    void PointerEnter();
    void PointerExit();
    bool CallOperation(std::string_view name) override;
};

} // namespace game
