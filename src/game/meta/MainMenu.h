#pragma once
// The main menu's gold, kills and record, on the object named "MenuManager", which survives scene
// loads. One instance lives: a menu scene loaded again hands its labels and save to it and removes
// its own object, so returning from runs never piles up menu objects.
#include <cstdint>
#include <string>

#include "engine/core/Entity.h"
#include "engine/ui/UiText.h"

namespace game {

class SaveManager;

class MainMenu : public engine::Behaviour<MainMenu> {
  public:
    /// The live instance; empty once it is destroyed.
    static inline engine::Ref<MainMenu> instance;

    engine::Ref<SaveManager> save;
    /// Gold owned; the shop and the hero purchases spend it.
    int32_t Gold = 0;
    /// Kill record, from "enemydie".
    int32_t Enemy = 0;
    std::string Name;
    // Each optional: a label that is not set is skipped.
    engine::Ref<engine::UiText> t_Gold;
    engine::Ref<engine::UiText> t_Kills;
    engine::Ref<engine::UiText> t_Name;
    engine::Ref<engine::UiText> t_Time;
    /// Not used.
    std::string ID = "0";

    /// Registers (or hands over to the live instance), keeps the object across loads, loads the save.
    void OnCreate() override;
    void Start() override;
    void Update() override;
    void AfterFrame() override;

  private:
    void LoadFromSave();
    void ShowCounters();
    void TakeOver(const MainMenu& newcomer);
};

} // namespace game
