#pragma once
// A headless run world for enemies: physics with the game's layers, animators, in-memory
// preferences, a hero ("Character", tagged "Player") that cannot attack, the run manager, and
// hand-built enemy templates whose fields each test sets.
#include <gtest/gtest.h>

#include "support/HeadlessWorld.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/PhysicsSetup.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Body.h"
#include "engine/physics/CircleShape.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/storage/Preferences.h"
#include "game/enemies/Bullet_enemy.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/Enemy_Effect.h"
#include "game/hero/Warrior.h"
#include "game/hero/Warrior_Effect.h"
#include "game/hud/FloatingText.h"
#include "game/run/GameManager.h"

namespace enemy_test {

using namespace engine;
using game::Enemy;
using game::Enemy_Effect;

using test_support::kFrame;
constexpr float kHeroHealth = 100000;

/// The drop templates' tags, so that drops can be counted by tag.
inline const char* const kDropTags[] = {"T_Exp",   "T_ExpMedium", "T_ExpBig",   "T_Meat",
                                        "T_Chest", "T_ChestGold", "T_ChestBoss"};

class EnemyFixture : public test_support::HeadlessWorld {
  protected:
    EnemyFixture() : HeadlessWorld() {
        numbers = world.CreateTemplate("Numbers");
        numbers->Add<TextMesh>();
        numbers->Add<game::FloatingText>()->timeDestroy = 0.5f;
        for (const char* tag : kDropTags) {
            Entity* t = world.CreateTemplate(tag);
            t->SetTag(tag);
            drops.push_back(t);
        }
    }

    int Layer(const char* name) const { return phys.Layers().IndexOf(name); }

    /// The hero at `at`, with a body on "Hero", its effects, and no attack (range 0).
    game::Warrior* MakeHero(Vec2 at = {0, 0}) {
        hero = world.CreateObject("Character");
        hero->Activate(false);
        hero->SetTag("Player");
        hero->transform.SetPosition({at.x, at.y, 0});
        auto* body = hero->Add<Body>();
        body->gravityScale = 0;
        body->freezeRotation = true;
        auto* c = hero->Add<CircleShape>();
        c->radius = 0.4f;
        c->layer = Layer("Hero");
        heroEffect = hero->Add<game::Warrior_Effect>();
        war = hero->Add<game::Warrior>();
        war->maxHealth = kHeroHealth;
        war->range = 0;
        war->CrititalRate = 0;
        hero->Activate(true);
        return war;
    }

    game::GameManager* MakeRun() {
        gm = world.CreateObject("GameManager")->Add<game::GameManager>();
        return gm;
    }

    /// Parameters and states every enemy controller has: "Walk" (default, looping) and "Attack".
    static std::shared_ptr<AnimatorController> BasicController() {
        auto c = std::make_shared<AnimatorController>("TestEnemy");
        c->AddTrigger("Attack");
        c->AddBool("Walk");
        c->AddBool("Boom");
        c->AddBool("ChangeSkin");
        c->AddState("Walk", 0.5f, true);
        c->AddState("Attack", 0.3f);
        c->AddTransition("Walk", "Attack").WhenTrigger("Attack");
        c->AddTransition("Attack", "Walk").ExitTime(1);
        return c;
    }

    /// A plain enemy template (scale (-1, 1, 1), body, circle on "Enemy", sprite child, animator,
    /// Enemy and Enemy_Effect) with every drop and the number template set; `configure` edits it.
    Entity* EnemyTemplate(const std::function<void(Enemy&)>& configure = {},
                          std::shared_ptr<AnimatorController> controller = nullptr) {
        Entity* t = world.CreateTemplate("TestEnemy" + std::to_string(++m_templates));
        t->SetTag("Enemy");
        t->transform.SetLocalScale({-1, 1, 1});
        auto* body = t->Add<Body>();
        body->gravityScale = 0;
        body->freezeRotation = true;
        auto* c = t->Add<CircleShape>();
        c->radius = 0.4f;
        c->layer = Layer("Enemy");
        t->Add<Animator>(controller ? controller : BasicController());
        auto* e = t->Add<Enemy>();
        auto* ef = t->Add<Enemy_Effect>();
        ef->slow = kSlow;
        ef->stun = kStun;
        ef->Poisoned = kPoison;
        ef->startTimeDamage_Poison = 1;
        Entity* look = world.CreateObject("Body", t);
        look->Add<SpriteRenderer>();
        e->maxHealth = e->curHealth = 50;
        e->startTimeAttack = 1;
        e->timeDestroy = 0.5f;
        e->FloatingText_Damage = numbers;
        e->expDrop = drops[0];
        e->expDropMedium = drops[1];
        e->expDropBig = drops[2];
        e->meat = drops[3];
        e->chest = drops[4];
        e->chest_Gold = drops[5];
        e->chestBoss = drops[6];
        if (configure) configure(*e);
        return t;
    }

    /// A pooled trigger shot on "EnemyProjectile" with a gravity-free body.
    Entity* ShotTemplate(bool shadow = false, float blind = 0) {
        Entity* t = world.CreateTemplate("Shot" + std::to_string(++m_shots));
        auto* body = t->Add<Body>();
        body->gravityScale = 0;
        auto* c = t->Add<CircleShape>();
        c->isSensor = true;
        c->radius = 0.1f;
        c->layer = Layer("EnemyProjectile");
        auto* b = t->Add<game::Bullet_enemy>();
        b->rb = body;
        b->isShadow = shadow;
        b->TimeBlinded = blind;
        b->timeDestroy = 2;
        return t;
    }

    /// Takes an enemy from the pool at `at` and hands it what the spawner hands it.
    Enemy* Spawn(Entity* tpl, Vec2 at, bool withTarget = true) {
        Entity* go = world.pool().Take(tpl, {at.x, at.y, 0}, Quat::Identity());
        auto* e = go->Get<Enemy>();
        if (withTarget) {
            e->target = hero;
            e->_Warrior = war;
            e->gm = gm;
            e->luck = war ? war->luck : 0.0f;
        }
        return e;
    }

    int Count(const char* tag) {
        std::vector<Entity*> found;
        world.FindAllByTag(tag, found);
        return static_cast<int>(found.size());
    }
    int DropCount() {
        int n = 0;
        for (const char* tag : kDropTags)
            n += Count(tag);
        return n;
    }

    static constexpr Color kSlow{0.2f, 0.4f, 1, 1};
    static constexpr Color kStun{1, 1, 0.2f, 1};
    static constexpr Color kPoison{0.3f, 1, 0.3f, 1};
    Entity* numbers = nullptr;
    std::vector<Entity*> drops;
    Entity* hero = nullptr;
    game::Warrior* war = nullptr;
    game::Warrior_Effect* heroEffect = nullptr;
    game::GameManager* gm = nullptr;

  private:
    int m_templates = 0;
    int m_shots = 0;
};

} // namespace enemy_test
