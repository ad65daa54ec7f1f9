/*
 * Switches the HUD's side panels and pause menu and sets the time scale to match. The four toggles
 * share ToggleSidePanel, which goes through CloseSidePanel before it opens anything. Opening the
 * pause menu stops time, and Continue starts it again.
 */
#include "game/hud/GUI_Manager.h"

#include "engine/core/Time.h"
#include "game/hero/Warrior.h"
#include "game/run/GameManager.h"

namespace game {

// The entries point at this object's own members, so a flag cleared through them is cleared on the
// manager itself.
std::array<GUI_Manager::SidePanel, 4> GUI_Manager::SidePanels() {
    return {{{&isStatsTable, &StatsTable},
             {&isInventory, &inventory},
             {&isMagicBook, &MagicBook},
             {&isSetting, &Setting}}};
}

void GUI_Manager::ToggleSidePanel(bool& shown, engine::Ref<engine::Entity>& panel) {
    const bool open = !shown;
    // Must run before `shown` is set, since `shown` is one of the flags it clears. With the
    // inventory open, toggling the magic book clears isInventory first and then sets isMagicBook.
    if (open) CloseSidePanel();
    shown = open;
    if (auto* p = panel.Get()) p->Activate(open);
}

bool GUI_Manager::CloseSidePanel() {
    bool closed = false;
    for (const SidePanel& s : SidePanels()) {
        if (!*s.shown) continue;
        *s.shown = false;
        if (auto* p = s.panel->Get()) p->Activate(false);
        closed = true;
    }
    return closed;
}

void GUI_Manager::ActiveStatsTable() {
    ToggleSidePanel(isStatsTable, StatsTable);
}
void GUI_Manager::ActiveInventory() {
    ToggleSidePanel(isInventory, inventory);
}
void GUI_Manager::ActiveMagicBook() {
    ToggleSidePanel(isMagicBook, MagicBook);
}
void GUI_Manager::ActiveSetting() {
    ToggleSidePanel(isSetting, Setting);
}

void GUI_Manager::ActivePauseMenu() {
    if (auto* p = Pause.Get()) p->Activate(true);
    if (auto* j = joystick.Get()) j->Activate(false);
    engine::Time::SetTimeScale(0);
}

void GUI_Manager::Continue() {
    CloseSidePanel();
    if (auto* p = Pause.Get()) p->Activate(false);
    // ActivePauseMenu() hides the joystick in any case, but only a mobile hero gets it back.
    if (auto* w = Warrior.Get(); w && w->isMobile)
        if (auto* j = joystick.Get()) j->Activate(true);
    // Time resumes at the run's own speed; 1 is only the fallback without a GameManager.
    engine::Time::SetTimeScale(gm ? gm->gameSpeed : 1.0f);
}

bool GUI_Manager::CallOperation(std::string_view name) {
    if (name == "ActiveStatsTable")
        ActiveStatsTable();
    else if (name == "ActiveInventory")
        ActiveInventory();
    else if (name == "ActiveMagicBook")
        ActiveMagicBook();
    else if (name == "ActiveSetting")
        ActiveSetting();
    else if (name == "ActivePauseMenu")
        ActivePauseMenu();
    else if (name == "Continue")
        Continue();
    else
        return false;
    return true;
}

} // namespace game
