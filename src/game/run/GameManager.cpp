/*
 * Keeps one run's clock and counters and carries them to the labels and the save. OnCreate settles
 * which instance is registered, Start links menu and hero and loads the gold, then Update advances
 * the clock and AfterFrame prints the gold. RestartGame and ExitGame both go through Save before
 * they load a scene. The time scale is shared state: the speed button, the loss and the debug mode
 * all write it.
 */
#include "game/run/GameManager.h"

#include <cmath>
#include <string>

#include "engine/core/World.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/TextFormat.h"
#include "game/hero/Warrior.h"
#include "game/meta/MainMenu.h"
#include "game/meta/SaveManager.h"

namespace game {

using engine::Time;

void GameManager::OnCreate() {
    // The first live instance keeps the registration; a later one destroys its whole entity, not
    // just this component.
    if (!gm || gm.Get() == this) {
        gm = this;
        return;
    }
    world().Destroy(&entity());
}

void GameManager::Start() {
    if (engine::Entity* mm = world().Find("MenuManager"))
        if (auto* m = mm->Get<MainMenu>()) menu = m;
    if (engine::Entity* player = world().FindByTag("Player"))
        if (auto* w = player->Get<Warrior>()) war = w;
    const auto* prefs = world().Service<engine::Preferences>();
    // Counting starts from the stored total, so Save can write `gold` back as it is instead of
    // adding to the old value.
    gold = prefs ? prefs->GetInt("Gold") : 0;
    m_goldLoaded = true;
    Time::SetTimeScale(1);
}

void GameManager::Update() {
    if (isDebug) Time::SetTimeScale(gameSpeed);
    time += Time::DeltaTime();
    DisplayTime();
    if (auto* label = t_enemyDie.Get()) label->text = std::to_string(enemyDie);
}

void GameManager::AfterFrame() {
    if (auto* label = t_gold.Get()) label->text = std::to_string(gold);
}

void GameManager::DisplayTime() {
    minutes = static_cast<int32_t>(std::floor(time / 60));
    // Needs the minutes computed just above: at time 125.7 they are 2, which leaves 5.7 and shows
    // 5 seconds.
    seconds = static_cast<int32_t>(std::floor(time - minutes * 60));
    if (auto* label = t_time.Get())
        label->text = engine::TextFormat::Padded(minutes) + ":" + engine::TextFormat::Padded(seconds);
}

void GameManager::GameSpeed() {
    // Every pausing panel holds the run at time scale 0, and the speed never drops below 1, so a
    // zero scale means a panel is open: a press that reached this button must not resume the run.
    if (Time::TimeScale() == 0) return;
    if (gameSpeed < maxGameSpeed) {
        gameSpeed += 0.25f;
        // Quarter steps are exact in a float, so the equality test below is reliable: with a
        // maximum of 1.5 the presses give 1.25, 1.5, then 1.
        Time::SetTimeScale(gameSpeed);
    } else if (gameSpeed == maxGameSpeed) {
        gameSpeed = 1;
        Time::SetTimeScale(1);
    }
    if (auto* label = t_speedgame.Get()) label->text = "X" + engine::TextFormat::Shortest(gameSpeed);
}

// Handles only the loss, and stores nothing: saving waits until the player restarts or exits.
void GameManager::CheckWinOrLose() {
    if (!war || war->curHealth > 0 || isDebug) return;
    if (auto* panel = LoseUI.Get()) panel->Activate(true);
    if (auto* stick = joystick.Get()) stick->Activate(false);
    Time::SetTimeScale(0);
}

void GameManager::Save() {
    // The menu's copy is refreshed even when there is no save manager to write to.
    if (auto* m = menu.Get()) m->Gold = gold;
    SaveManager* store = save.Get();
    if (!store) return;
    store->Gold = gold;
    // The two kill records have separate thresholds: with enemyDieMax 100 and bestKills 250, a run
    // of 180 kills changes EnemyDie but leaves bestKills alone.
    if (enemyDie > enemyDieMax) store->EnemyDie = enemyDie;
    if (enemyDie > store->bestKills) store->bestKills = enemyDie;
    store->SaveTogether({&SaveManager::Save, &SaveManager::SaveBestKills});
}

void GameManager::RestartGame() {
    Save();
    world().LoadScene(world().ActiveSceneIndex());
}

void GameManager::ExitGame() {
    Save();
    world().LoadScene(0);
}

void GameManager::SaveOnQuit() {
    Save();
}

void GameManager::SaveTimeStage1(float m, float s) {
    SaveManager* store = save.Get();
    if (!store) return;
    // Minutes decide first, seconds only on a tie: against a record of 10:30, both 9:59 and 10:29
    // replace it, while an equal 10:30 does not.
    const bool shorter = m < store->minutes1 || (m == store->minutes1 && s < store->seconds1);
    if (!shorter) return;
    store->minutes1 = m;
    store->seconds1 = s;
    store->SaveTimeStage1();
}

void GameManager::ActiveJoystick() {
    if (auto* stick = joystick.Get()) stick->Activate(true);
}

void GameManager::DeactiveJoystick() {
    if (auto* stick = joystick.Get()) stick->Activate(false);
}

bool GameManager::CallOperation(std::string_view name) {
    if (name == "GameSpeed")
        GameSpeed();
    else if (name == "RestartGame")
        RestartGame();
    else if (name == "ExitGame")
        ExitGame();
    else if (name == "ActiveJoystick")
        ActiveJoystick();
    else if (name == "DeactiveJoystick")
        DeactiveJoystick();
    else if (name == "CheckWinOrLose")
        CheckWinOrLose();
    else if (name == "Save")
        Save();
    else
        return false;
    return true;
}

} // namespace game
