/*
 * Pairs each side panel with a flag that its toggle flips, so the flag and the panel's initial
 * state have to agree. The hero reference decides whether the joystick returns after a pause.
 */
#pragma once
// The pause menu and the toggled side panels of the HUD.
#include <string_view>

#include "engine/core/GameObject.h"

namespace game {

class Warrior;
class GameManager;

class GUI_Manager : public engine::Behaviour<GUI_Manager> {
public:
    // Qualified with game:: because the member has the same name as the class.
    engine::Ref<game::Warrior> Warrior;
    bool isStatsTable = false;
    engine::Ref<engine::GameObject> StatsTable;
    bool isInventory = false;
    engine::Ref<engine::GameObject> inventory;
    bool isMagicBook = false;
    engine::Ref<engine::GameObject> MagicBook;
    bool isSetting = false;
    engine::Ref<engine::GameObject> Setting;
    bool isPause = false;
    engine::Ref<engine::GameObject> Pause;
    // Supplies the speed Continue() goes back to; 1 is used when it is empty.
    engine::Ref<GameManager> gm;
    engine::Ref<engine::GameObject> joystick;

    void ActiveStatsTable();
    void ActiveInventory();
    void ActiveMagicBook();
    void ActiveSetting();
    void ActivePauseMenu();
    void Continue();
    bool CallOperation(std::string_view name) override;
};

} // namespace game
