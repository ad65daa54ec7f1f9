#pragma once
// The pause menu and the toggled side panels of the HUD.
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
};

} // namespace game
