#pragma once
// Keyboard and gamepad for the item panel: while it shows, its button keeps the focus and Escape /
// pad B closes it like the button.
#include "engine/core/Entity.h"
#include "engine/ui/UiButton.h"

namespace game {
class ItemUI;
}

namespace content {

class ItemPanelKeys : public engine::Behaviour<ItemPanelKeys> {
  public:
    engine::Ref<game::ItemUI> panel;
    engine::Ref<engine::UiButton> close;

    void Update() override;
};

} // namespace content
