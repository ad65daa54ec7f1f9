#pragma once
// The main menu's gold, kills and record (the object named "MenuManager", kept across loads).
// Fields only so far; the menu flow fills in its behaviour.
#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/UiText.h"

namespace game {

class SaveManager;

class MainMenu : public engine::Behaviour<MainMenu> {
public:
    engine::Ref<SaveManager> save;
    /// Gold owned; the shop and the hero purchases spend it.
    int32_t Gold = 0;
    /// Kill record.
    int32_t Enemy = 0;
    std::string Name;
    engine::Ref<engine::UiText> t_Gold;
    engine::Ref<engine::UiText> t_Kills;
    engine::Ref<engine::UiText> t_Name;
    engine::Ref<engine::UiText> t_Time;
    std::string ID = "0";
};

} // namespace game
