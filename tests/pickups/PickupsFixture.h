#pragma once
// The pickup tests' world: physics with the game's layers, the real pickup templates and a hero at
// the origin with its body, magnet area and level system.
#include <gtest/gtest.h>

#include "content/PhysicsSetup.h"
#include "content/pickups/PickupTemplates.h"
#include "content/progression/SkillTable.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Body.h"
#include "engine/physics/CircleShape.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/UiSlider.h"
#include "game/hero/Warrior.h"
#include "game/hud/ExpBar.h"
#include "game/pickups/ExpDrop.h"
#include "game/progression/LevelSystem.h"
#include "game/run/GameManager.h"
#include "game/skills/SkillManager.h"
#include "support/PickupHero.h"

namespace pickups_test {

using namespace engine;

constexpr float kFrame = 0.02f;
constexpr float kTarget = 100;

class Pickups : public ::testing::Test {
  protected:
    Pickups() {
        content::SetUpPhysicsLayers(phys.Layers());
        world.AddSystem(&phys);
        world.SetService(&phys);
        world.SetService(&input);
        world.SetService(&prefs);
    }
    ~Pickups() override { world.DestroyAllObjects(); }

    int Layer(const char* name) { return phys.Layers().IndexOf(name); }

    /// The hero at the origin with its body, its "Magnet" area and a level system; preferences
    /// ("PW_Godhand" for the magnet's reach, "PW_Exp") must be set before.
    void Start() {
        content::BuildPickupTemplates(world, nullptr);
        gm = world.CreateObject("GameManager")->Add<game::GameManager>();
        const test_support::PickupHero built = test_support::BuildPickupHero(world, phys);
        hero = built.hero;
        war = built.war;
        levels = built.levels;
        levels->targetExp = kTarget;
        Entity* barObj = world.CreateObject("ExpBar");
        levels->expbar = barObj->Add<game::ExpBar>();
        slider = barObj->Add<UiSlider>();
        levels->expbar->slider = slider;
        sk = built.sk;
        hero->Activate(true);
        Tick();
    }

    Entity* Take(const char* name, Vec2 at) {
        Entity* t = world.FindTemplate(name);
        EXPECT_NE(t, nullptr) << name;
        return t ? world.pool().Take(t, {at.x, at.y, 0}) : nullptr;
    }
    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            world.Tick(kFrame);
    }
    static float Distance(const Entity* a, const Entity* b) {
        return (a->transform.Position() - b->transform.Position()).xy().Length();
    }

    World world;
    PhysicsWorld phys;
    Input input;
    Preferences prefs;
    game::GameManager* gm = nullptr;
    Entity* hero = nullptr;
    game::Warrior* war = nullptr;
    game::LevelSystem* levels = nullptr;
    game::SkillManager* sk = nullptr;
    UiSlider* slider = nullptr;
};

} // namespace pickups_test
