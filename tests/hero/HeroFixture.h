#pragma once
// A headless world with physics, input and in-memory preferences, and a hero built the way its
// scene object is: fields written while inactive, then woken.
#include <gtest/gtest.h>

#include "support/HeadlessWorld.h"

#include <functional>
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Body.h"
#include "engine/physics/CircleShape.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveStore.h"
#include "game/hero/CheckTargets.h"
#include "game/hero/RegenSystem.h"
#include "game/hero/Warrior.h"
#include "game/hud/FloatingText.h"
#include "game/hud/HealthBar.h"
#include "game/skills/SkillManager.h"

namespace hero_test {

using namespace engine;
using game::Warrior;

using test_support::kFrame;

/// Scene values of the test hero (those the class table may overwrite).
constexpr float kSceneSpeed = 5.0f;
constexpr float kSceneMaxHealth = 100.0f;

class HeroFixture : public test_support::HeadlessWorld {
  protected:
    HeroFixture() : HeadlessWorld({.gameLayers = false, .animators = false, .saves = true}) {}

    /// A floating-number template as content builds them.
    Entity* TextTemplate(const char* name) {
        Entity* t = world.CreateTemplate(name);
        t->Add<TextMesh>();
        t->Add<game::FloatingText>()->timeDestroy = 0.5f;
        return t;
    }

    /// The hero object ("Character", tagged "Player") with body, sprite, skill table, regeneration,
    /// a health bar and a child target area. `configure` runs before creation (scene values).
    Warrior* MakeHero(const std::function<void(Warrior&)>& configure = {}) {
        hero = world.CreateObject("Character");
        hero->Activate(false);
        hero->SetTag("Player");
        hero->Add<Body>()->freezeRotation = true;
        hero->Add<CircleShape>()->radius = 0.4f;
        sprite = hero->Add<SpriteRenderer>();
        auto controller = std::make_shared<AnimatorController>();
        controller->AddFloat("Speed");
        controller->AddState("Idle", 1, true);
        animator = hero->Add<Animator>();
        skills = hero->Add<game::SkillManager>();
        regen = hero->Add<game::RegenSystem>();
        Entity* area = world.CreateObject("Targets", hero);
        area->Add<game::CheckTargets>();
        Entity* barObj = world.CreateObject("HeroBar");
        bar = barObj->Add<game::HealthBar>();
        bar->slider = barObj->Add<UiSlider>();
        Warrior* w = hero->Add<Warrior>();
        w->speed = kSceneSpeed;
        w->maxHealth = kSceneMaxHealth;
        w->countProjectile = 1;
        w->healthBar = bar;
        for (int i = 0; i < 7; ++i)
            w->animators.push_back(controller);
        w->t_damage = TextTemplate("DamageText");
        regen->t_regen = TextTemplate("HealText");
        if (configure) configure(*w);
        hero->Activate(true);
        war = w;
        return w;
    }
    Entity* hero = nullptr;
    Warrior* war = nullptr;
    SpriteRenderer* sprite = nullptr;
    Animator* animator = nullptr;
    game::SkillManager* skills = nullptr;
    game::RegenSystem* regen = nullptr;
    game::HealthBar* bar = nullptr;
};

} // namespace hero_test
