// A crowd of the jungle's real enemy templates chasing a circling hero and shoving each other, a
// third of them poisoned with stacks, a tenth slowed, so the 0.05 s effect checks, the poison bursts
// (with their damage numbers) and the half-second turns all run.
//
// Counters per step: physics_ms (the physics world's own step: sync, Box2D, write-back, contact
// dispatch), enemy_ms (the rest of the frame spent by the enemies: their frame calls, repeating
// checks and routines, with the other component types' own calls taken out), share = enemy_ms /
// physics_ms (target: at most 0.5).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <typeindex>
#include <vector>

#include "content/PhysicsSetup.h"
#include "content/enemies/EnemyTemplates.h"
#include "engine/core/World.h"
#include "engine/physics/Body.h"
#include "engine/physics/CircleShape.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/Enemy_Effect.h"
#include "game/enemies/Enemy_Range.h"
#include "game/enemies/Mob_Board.h"

using namespace engine;

namespace {

constexpr float kDt = 0.02f; // one physics step per frame
constexpr int kWarmupSteps = 150;
constexpr float kHeroSpeed = 3, kPathRadius = 5;

class CirclingHero : public Behaviour<CirclingHero> {
  public:
    void PhysicsStep() override {
        auto* rb = Get<Body>();
        const double w = kHeroSpeed / kPathRadius, t = world().time().time;
        const Vec2 goal{float(kPathRadius * std::cos(w * t)), float(kPathRadius * std::sin(w * t))};
        const Vec2 d = goal - rb->Position();
        rb->SetVelocity(d.Length() > 1e-5f ? d.Normalized() * kHeroSpeed : Vec2{});
    }
};

bool IsEnemyComponent(const std::type_index& t) {
    return t == typeid(game::Enemy) || t == typeid(game::Enemy_Effect) || t == typeid(game::Enemy_Range) ||
           t == typeid(game::Mob_Board);
}

double PhysicsMs(const PhysicsStepStats& s) {
    return s.sync + s.simulate + s.writeBack + s.dispatch;
}

struct Crowd {
    PhysicsWorld physics;
    World world;

    explicit Crowd(int count) {
        content::SetUpPhysicsLayers(physics.Layers());
        world.AddSystem(&physics);
        world.SetService(&physics);
        world.random().Seed(11);
        content::BuildEnemyTemplates(world, nullptr);
        const content::EnemyRoster roster = content::JungleRoster(world);

        Entity* hero = world.CreateObject("Character");
        hero->SetTag("Player");
        auto* body = hero->Add<Body>();
        body->gravityScale = 0;
        body->freezeRotation = true;
        body->mass = 5;
        auto* c = hero->Add<CircleShape>();
        c->radius = 0.5f;
        c->layer = physics.Layers().IndexOf("Hero");
        hero->Add<CirclingHero>();

        Random& rng = world.random();
        for (int i = 0; i < count; ++i) {
            Entity* tpl = roster.mobs[static_cast<size_t>(i) % roster.mobs.size()];
            const float angle = rng.Value() * 2 * kPi, r = 3 + 22 * std::sqrt(rng.Value());
            Entity* go =
                world.pool().Take(tpl, {r * std::cos(angle), r * std::sin(angle), 0}, Quat::Identity());
            auto* e = go->Get<game::Enemy>();
            e->maxHealth = e->curHealth = 1e6f; // nobody dies: the crowd stays at full size
            e->target = hero;
            auto* ef = go->Get<game::Enemy_Effect>();
            if (i % 3 == 0) {
                ef->TakeEffectPoison(1, 1e6f, true);
                ef->poisonStack = 2;
            } else if (i % 10 == 1) {
                ef->TakeEffectSlow(1, 1e6f, true);
            }
        }
    }
};

double Seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

void BM_EnemyCrowd(benchmark::State& state) {
    Crowd crowd(int(state.range(0)));
    for (int i = 0; i < kWarmupSteps; ++i)
        crowd.world.Tick(kDt);
    crowd.world.SetProfiling(true);
    double frameMs = 0, physicsMs = 0, otherCallsMs = 0;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        auto t0 = Clock::now();
        crowd.world.Tick(kDt);
        auto t1 = Clock::now();
        frameMs += Seconds(t1 - t0) * 1e3;
        physicsMs += PhysicsMs(crowd.physics.LastStepStats());
        state.SetIterationTime(Seconds(t1 - t0));
    }
    for (const auto& [type, entry] : crowd.world.Profile())
        if (!IsEnemyComponent(type)) otherCallsMs += entry.seconds * 1e3;
    const double n = double(state.iterations());
    const double enemyMs = (frameMs - physicsMs - otherCallsMs) / n;
    state.counters["frame_ms"] = frameMs / n;
    state.counters["physics_ms"] = physicsMs / n;
    state.counters["enemy_ms"] = enemyMs;
    state.counters["share"] = physicsMs > 0 ? enemyMs / (physicsMs / n) : 0;
    state.counters["pairs"] = crowd.physics.TouchingPairCount();
}

} // namespace

BENCHMARK(BM_EnemyCrowd)->Arg(1000)->Iterations(600)->UseManualTime()->Unit(benchmark::kMillisecond);
