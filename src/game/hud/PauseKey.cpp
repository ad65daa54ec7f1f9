#include "game/hud/PauseKey.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/UiSystem.h"
#include "game/hud/GUI_Manager.h"

namespace game {

void PauseKey::Update() {
    const auto* input = world().Service<engine::Input>();
    GUI_Manager* g = gui.Get();
    // The Escape that closed an open list is that list's; the panel under it stays.
    const auto* ui = world().Service<engine::UiSystem>();
    const bool listWasOpen = m_listOpen;
    m_listOpen = ui && ui->OpenDropdown();
    if (!input || !g || !input->CancelPressed() || listWasOpen || m_listOpen) return;
    if (g->CloseSidePanel()) return; // the top panel goes first
    const engine::Entity* pause = g->Pause.Get();
    if (pause && pause->IsSelfActive())
        g->Continue();
    else if (engine::Time::TimeScale() > 0)
        g->ActivePauseMenu();
}

} // namespace game
