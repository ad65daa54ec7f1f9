#pragma once
// A headless run with the parts the level-up flow talks to: the run manager, a hero with its level
// system and skill table (the content values), both spawn directors, the map choice, and the real
// level-up menu with all 31 cards wired as the run scene wires them. No UI system: card buttons are
// pressed through their bindings.
#include <gtest/gtest.h>

#include "support/HeadlessWorld.h"

#include <string>

#include "content/progression/CardCatalog.h"
#include "content/progression/LevelUpMenu.h"
#include "content/progression/SkillTable.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/UiSlider.h"
#include "game/hero/Warrior.h"
#include "game/hud/ExpBar.h"
#include "game/maps/MapManager.h"
#include "game/pets/Pet_ghost.h"
#include "game/progression/LevelSkillManager.h"
#include "game/progression/LevelSystem.h"
#include "game/progression/SkillCardManager.h"
#include "game/progression/UpgradeManager.h"
#include "game/run/GameManager.h"
#include "game/skills/SkillManager.h"
#include "game/spawning/Spawn_Map_Forest.h"
#include "game/spawning/Test_SpawnManager.h"

namespace progression_test {

using namespace engine;
using game::LevelSystem;
using game::SkillManager;
using game::UpgradeManager;

using test_support::kFrame;
/// A little over the level system's 0.2 s check, so one check surely falls inside.
constexpr float kCheck = 0.25f;
constexpr float kFirstTarget = 10;
constexpr float kDungeonInterval = 2.0f;
constexpr float kJungleInterval = 3.0f;

struct RunOptions {
    int map = 2;
    bool touch = false;
    float gameSpeed = 1;
};

class ProgressionFixture : public test_support::HeadlessWorld {
  protected:
    ProgressionFixture() : HeadlessWorld({.physics = false, .animators = false}) {}
    ~ProgressionFixture() override { engine::Time::SetTimeScale(1); }

    /// Builds the run and runs its first frame. Preferences must be set before.
    void StartRun(const RunOptions& options = {}) {
        prefs.SetInt("SelectMap", options.map);
        gm = world.CreateObject("GameManager")->Add<game::GameManager>();
        gm->bt_speed = world.CreateObject("BtSpeed");
        Entity* lose = world.CreateObject("LoseUI");
        lose->Activate(false);
        gm->LoseUI = lose;

        hero = world.CreateObject("Character");
        hero->Activate(false);
        hero->SetTag("Player");
        war = hero->Add<game::Warrior>();
        war->maxHealth = 100;
        war->isMobile = options.touch;
        levels = hero->Add<LevelSystem>();
        sk = hero->Add<SkillManager>();
        content::ApplySkillTable(*sk);
        hero->Activate(true);

        joystick = world.CreateObject("Joystick");
        joystick->Activate(options.touch);
        pause = world.CreateObject("PauseButton");
        Entity* barObj = world.CreateObject("ExpBar");
        expBar = barObj->Add<game::ExpBar>();
        slider = barObj->Add<UiSlider>();
        expBar->slider = slider;
        levelText = world.CreateObject("LevelText")->Add<UiText>();
        // The directors stay asleep: only the interval the level-ups shorten matters here.
        Entity* directors = world.CreateObject("Directors");
        directors->Activate(false);
        dungeon = world.CreateObject("Test_SpawnManager", directors)->Add<game::Test_SpawnManager>();
        dungeon->StartTimeSpawn = kDungeonInterval;
        jungle = world.CreateObject("Spawn_Map_Forest", directors)->Add<game::Spawn_Map_Forest>();
        jungle->StartTimeSpawn = kJungleInterval;
        maps = world.CreateObject("MapManager")->Add<game::MapManager>();
        pet = world.CreateObject("Pet_ghost")->Add<game::Pet_ghost>();
        pet->entity().Activate(false);
        pet->startTimeBtwShots = 2;

        ui = content::BuildLevelUpUi(world);
        content::ProgressionLinks links;
        links.joystick = joystick;
        links.pauseButton = pause;
        links.speedButton = gm->bt_speed.Get();
        links.expBar = expBar;
        links.levelText = levelText;
        links.dungeonDirector = dungeon;
        links.jungleDirector = jungle;
        links.map = maps;
        links.gameManager = gm;
        links.pet = pet;
        content::LevelDef def;
        def.firstTargetExp = kFirstTarget;
        content::WireProgression(ui, *levels, links, def);
        cards = ui.handler.Get();
        counters = ui.counters.Get();
        gm->gameSpeed = options.gameSpeed;
        Tick();
        engine::Time::SetTimeScale(options.gameSpeed);
    }

    /// The card object of the catalogue entry `id` ("Thunder", "Exp", ...).
    Entity* Card(const std::string& id) const {
        const auto& all = content::Cards();
        for (size_t i = 0; i < all.size(); ++i)
            if (all[i].id == id) return ui.cards[i].Get();
        ADD_FAILURE() << "no card " << id;
        return nullptr;
    }
    game::LevelSkillManager* Level(const std::string& id) const {
        Entity* card = Card(id);
        return card ? card->Get<game::LevelSkillManager>() : nullptr;
    }
    Entity* Icon(const std::string& id) const {
        const auto& all = content::Cards();
        for (size_t i = 0; i < all.size(); ++i)
            if (all[i].id == id) return ui.icons[i].Get();
        return nullptr;
    }
    /// Presses a card's button binding as a click on it would.
    void Pick(const std::string& id) {
        Entity* card = Card(id);
        ASSERT_NE(card, nullptr);
        auto* button = card->Get<UiButton>();
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->target && button->target->CallOperation(button->operation)) << id;
    }
    bool InPool(Entity* card) const {
        for (const auto& c : levels->skill)
            if (c.Get() == card) return true;
        return false;
    }
    bool MenuOpen() const { return ui.menu && ui.menu->IsSelfActive(); }
    /// Gives experience and lets the 0.2 s check see it.
    void GiveExp(float exp) {
        levels->TakeExp(exp);
        levels->SetExpBar();
        Run(kCheck);
    }
    game::GameManager* gm = nullptr;
    Entity* hero = nullptr;
    game::Warrior* war = nullptr;
    LevelSystem* levels = nullptr;
    SkillManager* sk = nullptr;
    Entity* joystick = nullptr;
    Entity* pause = nullptr;
    game::ExpBar* expBar = nullptr;
    UiSlider* slider = nullptr;
    UiText* levelText = nullptr;
    game::Test_SpawnManager* dungeon = nullptr;
    game::Spawn_Map_Forest* jungle = nullptr;
    game::MapManager* maps = nullptr;
    game::Pet_ghost* pet = nullptr;
    content::LevelUpUiRefs ui;
    UpgradeManager* cards = nullptr;
    game::SkillCardManager* counters = nullptr;
};

} // namespace progression_test
