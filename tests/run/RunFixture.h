#pragma once
// A headless run scene: the run manager with its labels, the save manager and the menu component,
// over in-memory preferences and save store. Scenes 0 (menu), 1 (map choice) and 2 (run) exist so
// restart and the exits can load them.
#include <gtest/gtest.h>

#include "support/HeadlessWorld.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/UiText.h"
#include "game/hero/Warrior.h"
#include "game/meta/MainMenu.h"
#include "game/meta/SaveManager.h"
#include "game/run/GameManager.h"

namespace run_test {

using namespace engine;
using game::GameManager;

using test_support::kFrame;
constexpr int kRunScene = 2;

class RunFixture : public test_support::HeadlessWorld {
  protected:
    RunFixture() : HeadlessWorld({.physics = false, .animators = false, .saves = true}) {
        world.RegisterScene(0, "Menu", [](World&) {});
        world.RegisterScene(1, "MapChoice", [](World&) {});
        world.RegisterScene(kRunScene, "Run", [this](World& w) { BuildRun(w); });
    }

    /// Loads the run scene and runs its first frame.
    void StartRun() {
        world.LoadSceneNow(kRunScene);
        Tick();
    }

    void BuildRun(World& w) {
        // The menu object lives across loads: a run scene finds the one already there.
        menu = game::MainMenu::instance.Get();
        if (!menu) menu = w.CreateObject("MenuManager")->Add<game::MainMenu>();
        save = w.CreateObject("Save")->Add<game::SaveManager>();
        Entity* heroObj = w.CreateObject("Character");
        heroObj->SetTag("Player");
        hero = heroObj->Add<game::Warrior>();
        hero->maxHealth = 100;
        Entity* go = w.CreateObject("GameManager");
        gm = go->Add<GameManager>();
        gm->save = save;
        gm->enemyDieMax = 100;
        gm->maxGameSpeed = 2;
        gm->t_gold = Label(w, "Gold");
        gm->t_enemyDie = Label(w, "Kills");
        gm->t_time = Label(w, "Clock");
        gm->t_speedgame = Label(w, "Speed");
        gm->joystick = w.CreateObject("Joystick");
        Entity* lose = w.CreateObject("LoseUI");
        lose->Activate(false);
        gm->LoseUI = lose;
        gm->bt_speed = w.CreateObject("BtSpeed");
    }

    static UiText* Label(World& w, const char* name) { return w.CreateObject(name)->Add<UiText>(); }
    GameManager* gm = nullptr;
    game::SaveManager* save = nullptr;
    game::MainMenu* menu = nullptr;
    game::Warrior* hero = nullptr;
};

} // namespace run_test
