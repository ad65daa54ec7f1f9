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
        hero = world.CreateObject("Character");
        hero->Activate(false);
        hero->SetTag("Player");
        auto* body = hero->Add<Body>();
        body->gravityScale = 0;
        body->freezeRotation = true;
        auto* own = hero->Add<CircleShape>();
        own->radius = 0.4f;
        own->layer = Layer("Hero");
        war = hero->Add<game::Warrior>();
        war->maxHealth = 100;
        levels = hero->Add<game::LevelSystem>();
        levels->targetExp = kTarget;
        Entity* barObj = world.CreateObject("ExpBar");
        levels->expbar = barObj->Add<game::ExpBar>();
        slider = barObj->Add<UiSlider>();
        levels->expbar->slider = slider;
        sk = hero->Add<game::SkillManager>();
        content::ApplySkillTable(*sk);
        Entity* magnet = world.CreateObject("Magnet", hero);
        magnet->SetTag("Magnet");
        auto* area = magnet->Add<CircleShape>();
        area->isSensor = true;
        area->layer = Layer("HeroSensor");
        sk->Magnet = magnet;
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
