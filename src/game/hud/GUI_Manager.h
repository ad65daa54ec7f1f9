#pragma once
// The pause menu and the toggled side panels of the HUD. The side panels share one place on the
// screen: opening one closes the others, and resuming the run closes them all.
#include <array>
#include <string_view>

#include "engine/core/Entity.h"

namespace game {

class Warrior;
class GameManager;

class GUI_Manager : public engine::Behaviour<GUI_Manager> {
  public:
    engine::Ref<game::Warrior> Warrior;
    bool isStatsTable = false;
    engine::Ref<engine::Entity> StatsTable;
    bool isInventory = false;
    engine::Ref<engine::Entity> inventory;
    bool isMagicBook = false;
    engine::Ref<engine::Entity> MagicBook;
    bool isSetting = false;
    engine::Ref<engine::Entity> Setting;
    bool isPause = false;
    engine::Ref<engine::Entity> Pause;
    engine::Ref<GameManager> gm;
    engine::Ref<engine::Entity> joystick;

    void ActiveStatsTable();
    void ActiveInventory();
    void ActiveMagicBook();
    void ActiveSetting();
    void ActivePauseMenu();
    void Continue();
    bool CallOperation(std::string_view name) override;

    /// Closes the open side panel, if any; true when one was open (Escape and pad B close it first).
    bool CloseSidePanel();

  private:
    struct SidePanel {
        bool* shown;
        engine::Ref<engine::Entity>* panel;
    };
    std::array<SidePanel, 4> SidePanels();
    void ToggleSidePanel(bool& shown, engine::Ref<engine::Entity>& panel);
};

} // namespace game
