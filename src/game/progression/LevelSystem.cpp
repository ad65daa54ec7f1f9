/*
 * Gathers experience and turns a full bar into a level-up. TakeExp only adds to curExp; LevelUp,
 * run on a timer, compares it with targetExp, strengthens the hero, draws cards and stops time.
 * While the menu is open the surplus waits in tmp_curExp and m_choosing blocks another level-up,
 * until UpgradeManager::Deactive clears the flag and returns the surplus.
 */
#include "game/progression/LevelSystem.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/storage/Preferences.h"
#include "game/hero/Warrior.h"
#include "game/hud/ExpBar.h"
#include "game/maps/MapManager.h"
#include "game/run/GameManager.h"
#include "game/spawning/Spawn_Map_Forest.h"
#include "game/spawning/Test_SpawnManager.h"

namespace game {

namespace {

// A first target of 0 would level up at every check; a scene that forgot it still plays.
constexpr float kFallbackTargetExp = 10;

void Show(const engine::Ref<engine::Entity>& obj, bool on) {
    if (engine::Entity* go = obj.Get()) go->Activate(on);
}

} // namespace

void LevelSystem::Start() {
    const auto* prefs = world().Service<engine::Preferences>();
    // The stored bonus is added to the scene value: a base of 1 and a bonus of 0.5 turn a gain of
    // 10 into 15.
    expReceived += prefs ? prefs->GetFloat("PW_Exp") : 0.0f;
    warrior = Get<Warrior>();
    gameManager = Get<GameManager>();
    rerollCount = prefs ? prefs->GetInt("PW_Reroll") : 0;
    if (auto* label = t_level.Get()) label->text = "LV 1";
    ShowRerollCount();
    // The pool has to be filled before the repeating checks run, because LevelUp takes an empty
    // pool to mean no menu.
    AppendSkillCards();
    if (targetExp <= 0) {
        engine::log::WarnOnce("LevelSystem.targetExp", "level system: first targetExp is not above 0");
        targetExp = kFallbackTargetExp;
    }
    curExp = 0;
    if (auto* bar = expbar.Get()) bar->SetMaxExp(targetExp);
    Show(BT_Reroll, false);
    Every(&LevelSystem::LevelUp, 0, 0.2f);
    Every(&LevelSystem::DeactiveCardSkill, 0, 0.2f);
    SetExpBar();
}

void LevelSystem::Update() {
    DeactiveUnlearntCards();
}

void LevelSystem::TakeExp(float exp) {
    curExp += expReceived * exp;
}

void LevelSystem::SetExpBar() {
    if (auto* bar = expbar.Get()) bar->SetExp(curExp);
}

// Leaves tmp_curExp as it was, so call it once per level-up; a second call would add the same
// surplus again.
void LevelSystem::AddExpTMP() {
    curExp += tmp_curExp;
}

void LevelSystem::addExp() {
    curExp += 1000;
    SetExpBar();
}

// The item and loss panels hold the run at time scale 0 until they close; a level-up that came due
// meanwhile waits, or picking a card would resume the run under the open panel.
bool LevelSystem::PausingPanelOpen() const {
    if (m_choosing) return true;
    if (engine::Time::TimeScale() == 0) return true;
    // Tested on its own, so an open loss panel blocks the level-up even when time is running.
    if (GameManager* g = GameManager::gm.Get())
        if (engine::Entity* lose = g->LoseUI.Get(); lose && lose->IsActiveInTree()) return true;
    return false;
}

void LevelSystem::LevelUp() {
    if (curExp < targetExp) return;
    if (PausingPanelOpen()) return;
    // No card left to offer: the level still counts, but no menu opens that nothing could close.
    const bool menu = !skill.empty();
    if (menu) {
        Show(joystick, false);
        Show(BT_Pause, false);
    }
    lvup = true;
    level += 1;
    // With 25 of 22 gathered, 3 goes to tmp_curExp and curExp becomes 22, which the subtraction
    // further down turns into 0. The new target is 22 + 22 / 11 = 24.
    tmp_curExp = curExp - targetExp;
    curExp = targetExp;
    if (Warrior* hero = warrior.Get()) {
        hero->maxHealth += 5;
        hero->baseDamage += 5;
        hero->UpdateHealthBar();
    }
    if (menu) {
        RandomSkill();
        for (const Obj& part : menuUpgrade)
            Show(part, true);
        Show(bt_Speed, false);
        engine::Time::SetTimeScale(0);
        m_choosing = true;
    }
    ApplySpawnPressure();
    if (auto* label = t_level.Get()) label->text = "LV " + std::to_string(level);
    curExp = targetExp - curExp;
    targetExp = targetExp + targetExp / 11;
    if (auto* bar = expbar.Get()) {
        bar->SetMaxExp(targetExp);
        bar->SetExp(curExp);
    }
    // With no menu there is no Deactive to return the surplus, so it is added here. If it still
    // fills the bar, the next check takes another level.
    if (!menu) AddExpTMP();
}

void LevelSystem::ApplySpawnPressure() {
    const MapManager* maps = map.Get();
    const int32_t which = maps ? maps->map : 0;
    // The level has already been raised, so a run starting at level 1 gets its first cut at 2 and
    // its last at 59: 58 cuts of 0.03, or 1.74 in all.
    if (level <= 59 && which == 1) {
        if (auto* director = spawnManager.Get()) director->StartTimeSpawn -= 0.03f;
    } else if (level <= 79 && which == 2) {
        if (auto* director = spawn_Map_Forest.Get()) director->StartTimeSpawn -= 0.023f;
    }
}

void LevelSystem::ShowRerollCount() {
    if (auto* label = t_rerollCount.Get()) label->text = std::to_string(rerollCount) + " left";
}

bool LevelSystem::CallOperation(std::string_view name) {
    if (name == "Reroll")
        Reroll();
    else if (name == "addExp")
        addExp();
    else if (name == "SetExpBar")
        SetExpBar();
    else if (name == "AddExpTMP")
        AddExpTMP();
    else
        return false;
    return true;
}

} // namespace game
