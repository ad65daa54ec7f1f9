// The busiest frame the game can meet: the real run scene (dungeon, Archer, every system of the
// headless platform) with a crowd of the dungeon's enemy templates kept alive around the hero and the
// hero's real arrows kept in flight through it. One frame = one 0.02 s physics step and everything
// else the game does in a frame, plus building the frame's sprite batch and trail geometry (all but
// handing it to the screen).
//
// The floor is a bare Box2D world holding copies of the same bodies (the crowd, the hero, the map's
// walls; no arrows) with the same solver settings, its bodies steered at the hero as the enemies are,
// stepped in the same process after the engine's run.
//
// Run by hand: build-test/bench/bench_stress [frames [enemies projectiles]]. Prints one line per case
// and one per crowd.
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <typeindex>
#include <vector>

#include "content/Boot.h"
#include "content/enemies/EnemyTemplates.h"
#include "content/hero/attacks/HeroAttacks.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Body.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/Enemy_Effect.h"
#include "game/enemies/Enemy_Range.h"
#include "game/enemies/Mob_Board.h"
#include "game/hero/attacks/Archer_Bullet.h"

using namespace engine;

namespace {

constexpr float kFrame = 0.02f;
constexpr int kArcher = 2, kDungeon = 1;
constexpr float kArrowSpeed = 15, kArrowLife = 1.6f; // the arrows cross the crowd and go back
constexpr float kCrowdInner = 2, kCrowdOuter = 24;
constexpr int kWarmupFrames = 100;

using Clock = std::chrono::steady_clock;
double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

bool IsEnemyComponent(const std::type_index& t) {
    return t == typeid(game::Enemy) || t == typeid(game::Enemy_Effect) || t == typeid(game::Enemy_Range) ||
           t == typeid(game::Mob_Board);
}

// The frame's sprites and trails as the render pass gathers and batches them, without the screen.
class FrameBatch {
  public:
    double Build(World& world, RenderSystem& render) {
        auto t0 = Clock::now();
        const Camera2D camera = render.CurrentCamera();
        m_sprites.Clear();
        RenderRegistry<SpriteRenderer>::ForEachIn(&world, [&](SpriteRenderer& s) {
            if (s.look != kNoLook && s.color.a > 0)
                m_sprites.Add(s.look, s.transform().World2D(), s.color, s.flipX, s.sortingOrder);
        });
        m_sprites.Build(render.Atlas(), camera);
        m_vertices.clear();
        m_indices.clear();
        const float now = float(world.time().time);
        RenderRegistry<TrailRenderer>::ForEachIn(
            &world, [&](TrailRenderer& t) { t.Points().AppendGeometry(camera, now, m_vertices, m_indices); });
        return Ms(Clock::now() - t0);
    }

  private:
    SpriteBatch m_sprites;
    std::vector<ScreenVertex> m_vertices;
    std::vector<int> m_indices;
};

struct Figures {
    double frame = 0, physics = 0, enemies = 0, batch = 0;
};

class StressRun {
  public:
    StressRun() {
        PlatformConfig config;
        config.headless = true;
        config.seed = 5;
        log::SetQuiet(true);
        m_platform = std::make_unique<Platform>(config);
        content::BootOptions boot;
        boot.hero = kArcher;
        boot.map = kDungeon;
        boot.debug = true; // the hero cannot fall under the crowd
        content::RegisterContent(*m_platform, boot);
        m_platform->Open();
        content::StartGame(*m_platform, boot);
        for (int i = 0; i < 5; ++i)
            Tick();
        World& w = world();
        if (Entity* director = w.Find("SpawnManager")) director->Activate(false); // the bench sets the crowd
        m_hero = w.FindByTag("Player");
        m_arrow = w.FindTemplate(content::attack_names::kArrow);
        m_mobs = content::DungeonRoster(w).mobs;
    }

    World& world() { return m_platform->world(); }
    PhysicsWorld& physics() { return m_platform->physics(); }
    bool Ready() const { return m_hero && m_arrow && !m_mobs.empty(); }

    void SetCrowd(int enemies, int arrows) {
        for (Ref<Entity>& e : m_enemies)
            if (Entity* go = e.Get()) world().pool().Return(go);
        for (Ref<Entity>& a : m_arrows)
            if (Entity* go = a.Get()) world().pool().Return(go);
        m_enemies.clear();
        m_arrows.assign(size_t(arrows), {});
        Tick();
        Random& rng = world().random();
        const Vec2 at = HeroAt();
        for (int i = 0; i < enemies; ++i) {
            const float angle = rng.Value() * 2 * kPi;
            const float r = kCrowdInner + (kCrowdOuter - kCrowdInner) * std::sqrt(rng.Value());
            Entity* go = world().pool().Take(m_mobs[size_t(i) % m_mobs.size()],
                                             {at.x + r * std::cos(angle), at.y + r * std::sin(angle), 0},
                                             Quat::Identity());
            auto* e = go->Get<game::Enemy>();
            e->maxHealth = e->curHealth = 1e30f; // nobody dies: the crowd stays at full size
            e->target = m_hero;
            m_enemies.push_back(go);
        }
        // Spread the first volley over the arrows' life so that takes and returns go on at a steady rate.
        for (size_t i = 0; i < m_arrows.size(); ++i)
            Fire(i, kArrowLife * float(i) / float(m_arrows.size()));
        Tick(); // the new bodies join the simulation
    }

    Figures Measure(int frames) {
        for (int i = 0; i < kWarmupFrames; ++i)
            Frame();
        const double before = EnemyMs(); // the profile adds up over every case measured
        world().SetProfiling(true);
        Figures f;
        for (int i = 0; i < frames; ++i) {
            auto t0 = Clock::now();
            f.batch += Frame();
            f.frame += Ms(Clock::now() - t0);
            const PhysicsStepStats& s = physics().LastStepStats();
            f.physics += s.sync + s.simulate + s.writeBack + s.dispatch;
        }
        world().SetProfiling(false);
        if (world().time().timeScale <= 0)
            std::fprintf(stderr, "bench_stress: the game paused during the run\n");
        f.enemies = EnemyMs() - before;
        const double n = frames;
        return {f.frame / n, f.physics / n, f.enemies / n, f.batch / n};
    }

  private:
    void Tick() { world().Tick(kFrame); }

    double EnemyMs() {
        double ms = 0;
        for (const auto& [type, entry] : world().Profile())
            if (IsEnemyComponent(type)) ms += entry.seconds * 1e3;
        return ms;
    }

    // Game frame plus the batch; returns the batch's share in ms.
    double Frame() {
        for (size_t i = 0; i < m_arrows.size(); ++i)
            if (!m_arrows[i] || !m_arrows[i]->IsActiveInTree()) Fire(i, kArrowLife);
        Tick();
        return m_batch.Build(world(), m_platform->render());
    }

    Vec2 HeroAt() const { return m_hero->transform.Position().xy(); }

    void Fire(size_t slot, float life) {
        Random& rng = world().random();
        const float angle = rng.Value() * 2 * kPi;
        const Vec2 dir{std::cos(angle), std::sin(angle)};
        const Vec2 at = HeroAt();
        Entity* shot =
            world().pool().Take(m_arrow, {at.x, at.y, 0}, Quat::AxisAngle({0, 0, 1}, angle * kRad2Deg));
        if (auto* arrow = shot->Get<game::Archer_Bullet>())
            arrow->damage = 1e6f; // a hundred hits before it goes back
        if (auto* body = shot->Get<Body>()) body->SetVelocity(dir * kArrowSpeed);
        world().pool().Return(shot, std::max(life, kFrame));
        m_arrows[slot] = shot;
    }

    std::unique_ptr<Platform> m_platform;
    Entity* m_hero = nullptr;
    Entity* m_arrow = nullptr;
    std::vector<Entity*> m_mobs;
    std::vector<Ref<Entity>> m_enemies, m_arrows;
    FrameBatch m_batch;
};

// A bare Box2D world with copies of the engine's crowd (bodies with a shape on the enemy layer), the
// hero and the static map, steered like the crowd.
class Floor {
  public:
    explicit Floor(const PhysicsWorld& physics)
        : m_velocity(physics.VelocityIterations()), m_position(physics.PositionIterations()) {
        const b2World& source = physics.Box2D();
        const auto enemy = PhysicsLayers::Bit(physics.Layers().IndexOf("Enemy"));
        const auto hero = PhysicsLayers::Bit(physics.Layers().IndexOf("Hero"));
        m_world.SetAllowSleeping(source.GetAllowSleeping());
        m_world.SetContinuousPhysics(source.GetContinuousPhysics());
        for (const b2Body* b = source.GetBodyList(); b; b = b->GetNext()) {
            uint16_t layers = 0;
            for (const b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext())
                layers |= f->GetFilterData().categoryBits;
            const bool isStatic = b->GetType() == b2_staticBody;
            if (!isStatic && !(layers & (enemy | hero))) continue; // arrows, pickups
            b2Body* copy = Copy(*b);
            if (layers & hero)
                m_hero = copy;
            else if (!isStatic)
                m_chasers.push_back(copy);
        }
    }

    double Measure(int steps) {
        for (int i = 0; i < kWarmupFrames; ++i)
            Step();
        auto t0 = Clock::now();
        for (int i = 0; i < steps; ++i)
            Step();
        return Ms(Clock::now() - t0) / steps;
    }

  private:
    b2Body* Copy(const b2Body& b) {
        b2BodyDef def;
        def.type = b.GetType();
        def.position = b.GetPosition();
        def.angle = b.GetAngle();
        def.fixedRotation = b.IsFixedRotation();
        def.bullet = b.IsBullet();
        def.gravityScale = b.GetGravityScale();
        def.linearDamping = b.GetLinearDamping();
        b2Body* copy = m_world.CreateBody(&def);
        for (const b2Fixture* f = b.GetFixtureList(); f; f = f->GetNext()) {
            b2FixtureDef fd;
            fd.shape = f->GetShape();
            fd.density = f->GetDensity();
            fd.friction = f->GetFriction();
            fd.isSensor = f->IsSensor();
            fd.filter = f->GetFilterData();
            copy->CreateFixture(&fd);
        }
        b2MassData md;
        b.GetMassData(&md);
        copy->SetMassData(&md);
        return copy;
    }

    void Step() {
        const b2Vec2 target = m_hero ? m_hero->GetPosition() : b2Vec2(0, 0);
        for (b2Body* b : m_chasers) {
            b2Vec2 d = target - b->GetPosition();
            const float len = d.Length();
            b->SetLinearVelocity(len > 1e-5f ? (2.0f / len) * d : b2Vec2(0, 0));
        }
        m_world.Step(kFrame, m_velocity, m_position);
    }

    b2World m_world{b2Vec2(0, 0)};
    b2Body* m_hero = nullptr;
    std::vector<b2Body*> m_chasers;
    int m_velocity, m_position;
};

} // namespace

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100;
    StressRun run;
    if (!run.Ready()) {
        std::fprintf(stderr, "bench_stress: the run scene did not come up\n");
        return 1;
    }
    // Optional: one case only, for a profiler.
    const bool one = argc > 3;
    const std::vector<int> crowds =
        one ? std::vector<int>{std::atoi(argv[2])} : std::vector<int>{300, 1000, 3000};
    const std::vector<int> volleys =
        one ? std::vector<int>{std::atoi(argv[3])} : std::vector<int>{0, 1000, 10000};
    for (int enemies : crowds) {
        for (int arrows : volleys) {
            run.SetCrowd(enemies, arrows);
            const Figures f = run.Measure(frames);
            std::printf("enemies %d projectiles %d: %.1f ms per frame (physics %.1f ms, enemies %.1f ms, "
                        "render batch %.1f ms)\n",
                        enemies, arrows, f.frame, f.physics, f.enemies, f.batch);
            std::fflush(stdout);
        }
        run.SetCrowd(enemies, 0);
        Floor floor(run.physics());
        std::printf("floor enemies %d: %.1f ms per step\n", enemies, floor.Measure(frames));
        std::fflush(stdout);
    }
    return 0;
}
