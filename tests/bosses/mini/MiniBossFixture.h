#pragma once
// The boss test world with the mini-bosses' parts: child trigger areas on the boss.
#include "bosses/BossFixture.h"
#include "engine/tween/TweenSystem.h"

namespace miniboss_test {

using namespace engine;
using boss_test::BossFixture;
using game::Enemy;

class MiniBossFixture : public BossFixture {
  protected:
    /// An inactive trigger child of `parent` on "Enemy" (it touches the hero and the crowd).
    Entity* Area(Entity* parent, const char* name, Vec2 at, float radius) {
        Entity* go = world.CreateObject(name, parent);
        go->transform.SetLocalPosition({at.x, at.y, 0});
        auto* c = go->Add<CircleShape>();
        c->isSensor = true;
        c->radius = radius;
        c->layer = Layer("Enemy");
        go->Activate(false);
        return go;
    }
    /// A plain enemy with `health` that stands still; a `boss` one always drops its chest.
    Enemy* Mob(Vec2 at, float health, bool boss = false) {
        Entity* tpl = EnemyTemplate([health, boss](Enemy& e) {
            e.isBoss = boss; // always drops its chest
            e.maxHealth = e.curHealth = health;
            e.speed = e.maxSpeed = 0;
            e.damage = 0;
        });
        return Spawn(tpl, at);
    }
    static Vec2 At(const Component& c) {
        const Vec3 p = c.entity().transform.Position();
        return {p.x, p.y};
    }

    TweenSystem tweens{world};
};

} // namespace miniboss_test
