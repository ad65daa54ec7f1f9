#pragma once
// The run manager: clock, kill and gold counters, game speed, the loss panel, saving, restart and exit.
#include <cstdint>
#include <string_view>

#include "engine/core/Entity.h"
#include "engine/ui/UiText.h"

namespace game {

class SaveManager;
class MainMenu;
class Warrior;

class GameManager : public engine::Behaviour<GameManager> {
  public:
    /// The registered instance; empty once it is destroyed.
    static inline engine::Ref<GameManager> gm;

    engine::Ref<SaveManager> save;
    engine::Ref<MainMenu> menu;
    engine::Ref<Warrior> war;
    engine::Ref<engine::Entity> windowName;
    engine::Ref<engine::Entity> bt_speed;
    int32_t enemyDie = 0;
    /// The kill count is saved only above this (scene value).
    int32_t enemyDieMax = 0;
    int32_t gold = 0;
    /// Game seconds since the run began.
    float time = 0;
    int32_t minutes = 0;
    int32_t seconds = 0;
    float gameSpeed = 1;
    /// Highest speed of the speed button (scene value; 1 plus a multiple of 0.25).
    float maxGameSpeed = 0;
    engine::Ref<engine::UiText> t_gold;
    engine::Ref<engine::UiText> t_enemyDie;
    engine::Ref<engine::UiText> t_time;
    engine::Ref<engine::UiText> t_speedgame;
    engine::Ref<engine::Entity> joystick;
    engine::Ref<engine::Entity> LoseUI;
    /// The hero cannot lose and no pause holds.
    bool isDebug = false;
    bool isSaving = false;

    void OnCreate() override;
    void Start() override;
    void Update() override;
    void AfterFrame() override;

    void DisplayTime();
    /// Speed button: 1, 1.25, ... up to maxGameSpeed, then 1. Does nothing while a panel has the
    /// run paused (time scale 0), so a button behind a panel cannot resume it.
    void GameSpeed();
    void CheckWinOrLose();
    void Save();
    void RestartGame();
    void ExitGame();
    /// Keeps (m, s) as the best completion time when it is strictly shorter than the record.
    void SaveTimeStage1(float m, float s);
    void ActiveJoystick();
    void DeactiveJoystick();
    /// The window is closing during a run: save as ExitGame does, without loading a scene.
    void SaveOnQuit();

    bool CallOperation(std::string_view name) override;

    /// Whether `gold` holds the stored gold yet (it is read before the first frame).
    bool GoldLoaded() const { return m_goldLoaded; }

  private:
    bool m_goldLoaded = false;
};

} // namespace game
