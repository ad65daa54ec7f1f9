#pragma once
// A headless world with the game's physics layers, a hero of any class carrying the real
// basic-attack templates, and plain enemies (Enemy + Enemy_Effect on a body on the "Enemy" layer)
// that stand still or walk at the hero.
#include <gtest/gtest.h>

#include "support/HeadlessWorld.h"

#include <functional>
#include <string>
#include <vector>

#include "content/PhysicsSetup.h"
#include "content/art/SpriteAnimations.h"
#include "content/hero/attacks/HeroAttackTuning.h"
#include "content/hero/attacks/HeroAttacks.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Body.h"
#include "engine/physics/CircleShape.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/Preferences.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/Enemy_Effect.h"
#include "game/hero/CheckTargets.h"
#include "game/hero/HeroClasses.h"
#include "game/hero/Warrior.h"
#include "game/skills/SkillManager.h"

namespace attack_test {

using namespace engine;
using game::Warrior;

using test_support::kFrame;

/// Class ids as the preferences store them.
enum Hero { kWarrior, kBoomMan, kArcher, kRogue, kMage, kArbelist, kPlagueDoctor };
inline const char* kClassNames[] = {"warrior", "boomman",  "archer",      "rogue",
                                    "mage",    "arbelist", "plaguedoctor"};

struct EnemySetup {
    Vec2 at;
    float health = 1000;
    float speed = 0; ///< > 0: walks at the hero
    bool walks = false;
};

class AttackFixture : public test_support::HeadlessWorld {
  protected:
    AttackFixture() { templates = content::BuildHeroAttackTemplates(world, nullptr); }

    /// The hero of class `id` at `at`, with its in-reach area, woken now. `configure` runs before
    /// its creation (scene values); projectiles come from the real templates.
    Warrior* MakeHero(int id, Vec2 at = {}, const std::function<void(Warrior&)>& configure = {}) {
        prefs.SetInt("IDChar", id);
        hero = world.CreateObject("Character");
        hero->Activate(false);
        hero->SetTag("Player");
        hero->transform.SetPosition(at);
        auto* body = hero->Add<Body>();
        body->freezeRotation = true;
        body->gravityScale = 0;
        auto* shape = hero->Add<CircleShape>();
        shape->radius = 0.4f;
        shape->layer = phys.Layers().IndexOf("Hero");
        hero->Add<SpriteRenderer>();
        animator = hero->Add<Animator>();
        hero->Add<game::SkillManager>();
        area = content::AddCheckTargetsArea(world, hero)->Get<game::CheckTargets>();
        Warrior* w = hero->Add<Warrior>();
        w->speed = 5;
        w->maxHealth = 100000; // the enemies' bites must not matter here
        w->countProjectile = 1;
        w->ani = animator;
        for (int i = 0; i < 7; ++i)
            w->animators.push_back(content::MakeHeroController(nullptr, "hero"));
        content::ApplyHeroAttackTemplates(*w, templates);
        if (configure) configure(*w);
        hero->Activate(true);
        war = w;
        return w;
    }

    /// A plain enemy from the pool, written after the take as the spawner does.
    game::Enemy* MakeEnemy(const EnemySetup& setup) {
        Entity* go = world.pool().Take(MobTemplate(), setup.at, Quat::Identity());
        auto* e = go->Get<game::Enemy>();
        e->maxHealth = e->curHealth = setup.health;
        e->speed = e->maxSpeed = setup.walks ? setup.speed : 0;
        if (setup.walks && hero) e->target = hero;
        mobs.emplace_back(e);
        return e;
    }

    Entity* MobTemplate() {
        if (Entity* t = world.FindTemplate("Mob")) return t;
        Entity* t = world.CreateTemplate("Mob");
        t->SetTag("Enemy");
        auto* body = t->Add<Body>();
        body->gravityScale = 0;
        body->freezeRotation = true;
        auto* shape = t->Add<CircleShape>();
        shape->radius = 0.4f;
        shape->layer = phys.Layers().IndexOf("Enemy");
        t->Add<SpriteRenderer>();
        auto* e = t->Add<game::Enemy>();
        e->stopDistance = 0.6f;
        e->startTimeAttack = 1;
        e->damage = 1;
        e->timeDestroy = 0.5f;
        t->Add<game::Enemy_Effect>();
        return t;
    }

    /// Killed (waiting for its return, or back in the pool).
    static bool Dead(const Ref<game::Enemy>& e) { return !e || e->isDead || !e->entity().IsActiveInTree(); }
    int DeadCount() const {
        int n = 0;
        for (const auto& e : mobs)
            n += Dead(e) ? 1 : 0;
        return n;
    }

    /// Live copies of a template (its name + " (copy)"), in creation order.
    std::vector<Entity*> Copies(const char* templateName) const {
        std::vector<Entity*> out;
        const std::string name = std::string(templateName) + " (copy)";
        for (Entity* go : world.Roots())
            if (go->name == name && go->IsActiveInTree()) out.push_back(go);
        return out;
    }

    /// Fires the hero's class volley once at `target` now.
    void Fire(Entity* target) {
        war->target = target;
        if (war->IDChar >= 0 && war->IDChar < static_cast<int>(game::kHeroClasses.size()))
            (war->*game::kHeroClasses[static_cast<size_t>(war->IDChar)].volley)();
        else
            ADD_FAILURE() << "no class " << war->IDChar;
        war->timeBtwShots = 1000; // only this volley: the hero's own attack frame stays quiet
    }
    content::HeroAttackTemplates templates;
    Entity* hero = nullptr;
    Warrior* war = nullptr;
    Animator* animator = nullptr;
    game::CheckTargets* area = nullptr;
    std::vector<Ref<game::Enemy>> mobs;
};

/// Blank objects tagged "Enemy" at given points: enough for the tag search.
inline Entity* Marker(World& world, Vec3 at, const char* tag = "Enemy") {
    Entity* go = world.CreateObject("Marker");
    go->SetTag(tag);
    go->transform.SetPosition(at);
    return go;
}

} // namespace attack_test
