/*
 * While the panel is open, each update either closes it on cancel or brings a strayed focus back
 * to its button.
 */
#include "content/items/ItemPanelKeys.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/UiSystem.h"
#include "game/items/ItemUI.h"

namespace content {

void ItemPanelKeys::Update() {
    game::ItemUI* p = panel.Get();
    engine::UiButton* button = close.Get();
    if (!p || !button || !p->IsOpen()) return;
    if (const auto* input = world().Service<engine::Input>(); input && input->CancelPressed()) {
        p->Deactive();
        // Skips the focus step, so a panel just closed does not pull the focus to its button.
        return;
    }
    if (auto* ui = world().Service<engine::UiSystem>(); ui && ui->Focused() != button) ui->SetFocus(button);
}

} // namespace content
