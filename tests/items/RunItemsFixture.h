#pragma once
// The real run scene (jungle map, archer) without its spawn director, rendered offscreen so a test
// can keep a picture. Items are dropped from their templates as a chest would place them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/Boot.h"
#include "content/spawning/SpawnDirectors.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "game/hero/Warrior.h"
#include "game/hud/GUI_Manager.h"
#include "game/items/InventorySystem.h"
#include "game/items/ItemUI.h"
#include "game/spawning/SpawnDirector.h"

namespace items_test {

class RunItems : public ::testing::Test {
  protected:
    /// `enemySeconds`: how long the spawn director runs before it is removed.
    void Boot(float enemySeconds = 0, bool touch = false) {
        engine::PlatformConfig config;
        config.headless = true;
        config.seed = 3;
        config.screenshotPath = "unused.png"; // asks for the offscreen renderer
        // One folder per test: ctest runs them side by side.
        const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        config.dataDir = (std::filesystem::temp_directory_path() / ("hb-items-" + test)).string();
        std::filesystem::remove_all(config.dataDir);
        platform = std::make_unique<engine::Platform>(config);
        content::BootOptions boot;
        boot.map = 2;
        boot.hero = 2;
        boot.touch = touch;
        content::RegisterContent(*platform, boot);
        ASSERT_TRUE(platform->Open());
        content::StartGame(*platform, boot);
        world = &platform->world();
        Advance(0.2f + enemySeconds);
        if (game::SpawnDirector* director = content::FindSpawnDirector(*world))
            world->Destroy(&director->entity());
        Advance(0.05f);
        hero = world->FindByTag("Player");
        ASSERT_NE(hero, nullptr);
        war = hero->Get<game::Warrior>();
        inventory = hero->Get<game::InventorySystem>();
        ASSERT_NE(inventory, nullptr);
        engine::Entity* panel = world->FindByTag("Item_UI");
        ASSERT_NE(panel, nullptr);
        itemUi = panel->Get<game::ItemUI>();
        ASSERT_NE(itemUi, nullptr);
    }

    void Advance(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i)
            world->Tick(1.0f / 60);
    }

    /// A copy of item `name` placed `offset` from the hero.
    engine::Entity* Drop(const char* name, engine::Vec3 offset = {0, 0, 0}) {
        engine::Entity* tpl = world->FindTemplate(name);
        EXPECT_NE(tpl, nullptr) << name;
        if (!tpl) return nullptr;
        return world->pool().Take(tpl, hero->transform.Position() + offset, engine::Quat::Identity());
    }

    /// Drops `name` on the hero, lets it arm and be taken, and closes the item panel if it opened.
    void PickUp(const char* name) {
        Drop(name);
        Advance(0.3f);
        if (itemUi->IsOpen()) itemUi->Deactive();
    }

    /// Shows the HUD's inventory side panel (its slots refresh while shown).
    void OpenInventory() {
        auto* gui = world->Find("GameManager")->Get<game::GUI_Manager>();
        ASSERT_NE(gui, nullptr);
        if (!gui->isInventory) gui->ActiveInventory();
        world->Tick(1.0f / 60);
    }

    std::vector<engine::Entity*> Tagged(const char* tag) const {
        std::vector<engine::Entity*> out;
        world->FindAllByTag(tag, out);
        return out;
    }

    std::unique_ptr<engine::Platform> platform;
    engine::World* world = nullptr;
    engine::Entity* hero = nullptr;
    game::Warrior* war = nullptr;
    game::InventorySystem* inventory = nullptr;
    game::ItemUI* itemUi = nullptr;
};

} // namespace items_test
