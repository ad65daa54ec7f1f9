/*
 * Tints a button's image on hover. Start fetches the image and hooks the enter and exit calls; the
 * same two handlers can also be run by name through CallOperation.
 */
#include "game/hud/BT_Speed.h"

#include "engine/ui/UiSelectable.h"

namespace game {

void BT_Speed::Start() {
    engine::Entity* button = bt.Get();
    if (!button) return;
    Image = button->Get<engine::UiImage>();
    if (auto* img = Image.Get()) img->color = exit;
    if (auto* selectable = button->Get<engine::UiSelectable>()) {
        // The hooks hold a Ref and test it, not a bare this, so a hover call after the component
        // is gone does nothing.
        engine::Ref<BT_Speed> self(this);
        selectable->onPointerEnter = [self] {
            if (self) self->PointerEnter();
        };
        selectable->onPointerExit = [self] {
            if (self) self->PointerExit();
        };
    }
}

void BT_Speed::PointerEnter() {
    if (auto* img = Image.Get()) img->color = over;
}

void BT_Speed::PointerExit() {
    if (auto* img = Image.Get()) img->color = exit;
}

bool BT_Speed::CallOperation(std::string_view name) {
    if (name == "PointerEnter")
        PointerEnter();
    else if (name == "PointerExit")
        PointerExit();
    else
        return false;
    return true;
}

} // namespace game
