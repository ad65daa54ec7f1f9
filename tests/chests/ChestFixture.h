#pragma once
// A headless world with the real pickup and chest templates, physics on the game's layers and
// animators, a run manager and a hero at the origin ("Character", tagged "Player") with its combo
// flags, skill table and level system. No atlas: sprites have no look.
#include <gtest/gtest.h>

#include "support/HeadlessWorld.h"
#include "support/PickupHero.h"

#include <vector>

#include "content/PhysicsSetup.h"
#include "content/chests/ChestTemplates.h"
#include "content/pickups/PickupTemplates.h"
#include "content/progression/SkillTable.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Body.h"
#include "engine/physics/CircleShape.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/storage/Preferences.h"
#include "game/chests/Chest.h"
#include "game/hero/Warrior.h"
#include "game/progression/LevelSystem.h"
#include "game/run/GameManager.h"
#include "game/skills/SkillManager.h"
#include "game/skills/combo/Skill_Combo.h"

namespace chest_test {

using namespace engine;

using test_support::kFrame;

class ChestFixture : public test_support::HeadlessWorld {
  protected:
    ChestFixture() : HeadlessWorld() { world.random().Seed(7); }

    int Layer(const char* name) { return phys.Layers().IndexOf(name); }

    /// Builds the templates and the hero; `heroRadius` is the hero's own circle. Preferences
    /// ("PW_Godhand" for a magnet) must be set before.
    void Start(float heroRadius = 0.4f) {
        content::BuildPickupTemplates(world, nullptr);
        content::BuildChestTemplates(world, nullptr);
        gm = world.CreateObject("GameManager")->Add<game::GameManager>();
        const test_support::PickupHero built = test_support::BuildPickupHero(world, phys, heroRadius);
        hero = built.hero;
        war = built.war;
        war->curHealth = 100;
        levels = built.levels;
        levels->targetExp = 100;
        sk = built.sk;
        combo = hero->Add<game::Skill_Combo>();
        hero->Activate(true);
        Tick();
    }

    /// A copy of template `name` from the pool, as an enemy drops it.
    Entity* Drop(const char* name, Vec2 at = {0, 0}) {
        Entity* t = world.FindTemplate(name);
        EXPECT_NE(t, nullptr) << name;
        return t ? world.pool().Take(t, {at.x, at.y, 0}) : nullptr;
    }
    /// The colliders of the items a chest shows now (its set places only).
    static std::vector<Shape*> OnShow(const game::Chest& chest) {
        std::vector<Shape*> out;
        for (Shape* c : chest.ItemsOnShow())
            if (c) out.push_back(c);
        return out;
    }
    /// Ticks until `chest` shows its first items; false after `maxFrames`.
    bool TickUntilRolling(const game::Chest& chest, int maxFrames = 100) {
        for (int i = 0; i < maxFrames; ++i) {
            if (!OnShow(chest).empty()) return true;
            Tick();
        }
        return false;
    }
    /// Ticks until every item on show is collectable (the roll has ended).
    bool TickUntilSettled(const game::Chest& chest, int maxFrames = 200) {
        for (int i = 0; i < maxFrames; ++i) {
            const std::vector<Shape*> shown = OnShow(chest);
            bool all = !shown.empty();
            for (Shape* c : shown)
                all = all && c->Enabled();
            if (all) return true;
            Tick();
        }
        return false;
    }
    game::GameManager* gm = nullptr;
    Entity* hero = nullptr;
    game::Warrior* war = nullptr;
    game::LevelSystem* levels = nullptr;
    game::SkillManager* sk = nullptr;
    game::Skill_Combo* combo = nullptr;
};

} // namespace chest_test
