#include "game/hud/GUI_Manager.h"

#include "engine/core/Time.h"
#include "game/hero/Warrior.h"
#include "game/run/GameManager.h"

namespace game {

namespace {
void Toggle(bool& shown, const engine::Ref<engine::Entity>& panel) {
    shown = !shown;
    if (auto* p = panel.Get()) p->Activate(shown);
}
} // namespace

void GUI_Manager::ActiveStatsTable() { Toggle(isStatsTable, StatsTable); }
void GUI_Manager::ActiveInventory() { Toggle(isInventory, inventory); }
void GUI_Manager::ActiveMagicBook() { Toggle(isMagicBook, MagicBook); }
void GUI_Manager::ActiveSetting() { Toggle(isSetting, Setting); }

void GUI_Manager::ActivePauseMenu() {
    if (auto* p = Pause.Get()) p->Activate(true);
    if (auto* j = joystick.Get()) j->Activate(false);
    engine::Time::SetTimeScale(0);
}

void GUI_Manager::Continue() {
    if (auto* p = Pause.Get()) p->Activate(false);
    if (auto* w = Warrior.Get(); w && w->isMobile)
        if (auto* j = joystick.Get()) j->Activate(true);
    engine::Time::SetTimeScale(gm ? gm->gameSpeed : 1.0f);
}

bool GUI_Manager::CallOperation(std::string_view name) {
    if (name == "ActiveStatsTable") ActiveStatsTable();
    else if (name == "ActiveInventory") ActiveInventory();
    else if (name == "ActiveMagicBook") ActiveMagicBook();
    else if (name == "ActiveSetting") ActiveSetting();
    else if (name == "ActivePauseMenu") ActivePauseMenu();
    else if (name == "Continue") Continue();
    else return false;
    return true;
}

} // namespace game
