#pragma once
// The hero at the origin as pickups and chests meet it: "Character" tagged "Player", a gravity-free
// body with its own circle on the "Hero" layer, the Warrior, a level system, the skill table and
// the "Magnet" sensor child. It is built inactive, so that a fixture adds its own parts before it
// activates the hero.
#include "content/progression/SkillTable.h"
#include "engine/core/World.h"
#include "engine/physics/Body.h"
#include "engine/physics/CircleShape.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/hero/Warrior.h"
#include "game/progression/LevelSystem.h"
#include "game/skills/SkillManager.h"

namespace test_support {

struct PickupHero {
    engine::Entity* hero = nullptr;
    game::Warrior* war = nullptr;
    game::LevelSystem* levels = nullptr;
    game::SkillManager* sk = nullptr;
};

/// `radius` is the hero's own circle; the maximum health is 100.
inline PickupHero BuildPickupHero(engine::World& world, engine::PhysicsWorld& phys, float radius = 0.4f) {
    PickupHero out;
    engine::Entity* hero = world.CreateObject("Character");
    hero->Activate(false);
    hero->SetTag("Player");
    auto* body = hero->Add<engine::Body>();
    body->gravityScale = 0;
    body->freezeRotation = true;
    auto* own = hero->Add<engine::CircleShape>();
    own->radius = radius;
    own->layer = phys.Layers().IndexOf("Hero");
    out.hero = hero;
    out.war = hero->Add<game::Warrior>();
    out.war->maxHealth = 100;
    out.levels = hero->Add<game::LevelSystem>();
    out.sk = hero->Add<game::SkillManager>();
    content::ApplySkillTable(*out.sk);
    engine::Entity* magnet = world.CreateObject("Magnet", hero);
    magnet->SetTag("Magnet");
    auto* area = magnet->Add<engine::CircleShape>();
    area->isSensor = true;
    area->layer = phys.Layers().IndexOf("HeroSensor");
    out.sk->Magnet = magnet;
    return out;
}

} // namespace test_support
