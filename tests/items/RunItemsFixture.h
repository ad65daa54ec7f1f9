#pragma once
// The real run scene (jungle map, archer) without its spawn director, rendered offscreen so a test
// can keep a picture. Items are dropped from their templates as a chest would place them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "game/hero/Warrior.h"
#include "game/hud/GUI_Manager.h"
#include "game/items/InventorySystem.h"
#include "game/items/ItemUI.h"
#include "support/RealRun.h"

namespace items_test {

class RunItems : public test_support::RealRun {
  protected:
    /// `enemySeconds`: how long the spawn director runs before it is removed.
    void Boot(float enemySeconds = 0, bool touch = false) {
        content::BootOptions boot = test_support::PlainRun(2, 2);
        boot.touch = touch;
        RealRun::Boot(boot, test_support::RunSetup().Picture().Seed(3));
        ASSERT_TRUE(platform);
        world = &platform->world();
        Advance(0.2f + enemySeconds);
        StopWaves();
        Advance(0.05f);
        hero = HeroObject();
        ASSERT_NE(hero, nullptr);
        war = hero->Get<game::Warrior>();
        inventory = hero->Get<game::InventorySystem>();
        ASSERT_NE(inventory, nullptr);
        engine::Entity* panel = world->FindByTag("Item_UI");
        ASSERT_NE(panel, nullptr);
        itemUi = panel->Get<game::ItemUI>();
        ASSERT_NE(itemUi, nullptr);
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
        Frame();
    }

    std::vector<engine::Entity*> Tagged(const char* tag) const {
        std::vector<engine::Entity*> out;
        world->FindAllByTag(tag, out);
        return out;
    }

    engine::World* world = nullptr;
    engine::Entity* hero = nullptr;
    game::Warrior* war = nullptr;
    game::InventorySystem* inventory = nullptr;
    game::ItemUI* itemUi = nullptr;
};

} // namespace items_test
