// Physics step cost of a chasing crowd: the engine (components steering bodies in PhysicsStep, the
// physics world syncing transforms and dispatching contacts) against a bare Box2D world with the same
// bodies, shapes, filters and velocities, stepped in lock-step in the same run.
//
// Enemies are dynamic circles (r = 0.4) with a child trigger (r = 0.6) that meets only the hero; the
// hero has a solid circle and a big trigger area that counts the enemies in reach. Every enemy has a
// component listening to its contacts, so dispatch does real work. As in a run, the crowd starts
// scattered over a wide field inside walls with pillars, and a kinematic body (a carried pet's)
// sweeps through it.
//
// Counters: engine_ms / bare_ms per step (the reported time is the engine's), ratio = engine / bare.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <cmath>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxShape.h"
#include "engine/physics/CircleShape.h"
#include "engine/physics/PhysicsWorld.h"

using namespace engine;

namespace {

constexpr float kDt = 0.02f;
constexpr float kEnemyRadius = 0.4f, kSenseRadius = 0.6f, kEnemySpeed = 2.0f;
constexpr float kHeroRadius = 0.5f, kReachRadius = 3.0f, kHeroSpeed = 3.0f, kPathRadius = 5.0f;
constexpr float kSpacing = 1.6f; // scattered, not packed
constexpr float kSweepRadius = 8, kSweepSpeed = 4, kSweeperRadius = 0.5f;
constexpr int kWarmupSteps = 150;
// The values serve as engine layer indices, as Box2D category bits through Bit, and as indices
// into the names array in EngineScene. A new layer needs its place in all of them and a case in
// MaskOf.
enum Layer { kDefault, kHero, kEnemy, kReach, kSense, kWall };

struct WallBox {
    Vec2 center, size;
};
// The field's four walls and a few pillars, sized to the crowd.
std::vector<WallBox> Walls(int enemies) {
    // For 1,000 enemies the grid side is 32, so half = 0.8 * 32 + 4 = 29.6. GridPosition puts its
    // outermost centres at 24.8, which leaves the crowd clear of the walls at the start.
    const float half = 0.5f * kSpacing * std::ceil(std::sqrt(float(enemies))) + 4;
    std::vector<WallBox> walls = {{{0, half}, {2 * half, 1}},
                                  {{0, -half}, {2 * half, 1}},
                                  {{half, 0}, {1, 2 * half}},
                                  {{-half, 0}, {1, 2 * half}}};
    // The pillars form a spiral: 12 steps of 0.52 rad come to just under a full turn, while the
    // distance grows from 0.3 to 0.85 of half.
    for (int i = 0; i < 12; ++i) {
        const float a = float(i) * 0.52f, r = half * (0.3f + 0.05f * float(i));
        walls.push_back({{r * std::cos(a), r * std::sin(a)}, {1.2f, 1.2f}});
    }
    return walls;
}

// The negative angle makes the sweeper circle against the hero's direction, at 4 / 8 = 0.5 rad/s,
// so a round takes about 12.6 s.
Vec2 SweepPoint(double t) {
    const double w = kSweepSpeed / kSweepRadius;
    return {float(kSweepRadius * std::cos(-w * t)), float(kSweepRadius * std::sin(-w * t))};
}

// Angular speed is speed over radius, 0.6 rad/s, so the point moves along the circle exactly as
// fast as the hero can walk.
Vec2 HeroPathPoint(double t) {
    double w = kHeroSpeed / kPathRadius;
    return {float(kPathRadius * std::cos(w * t)), float(kPathRadius * std::sin(w * t))};
}

// Gives a velocity of length speed pointing at the goal. Both scenes steer with it, so their
// velocities follow one rule. At a distance of 1e-5 or less it returns zero, which avoids dividing
// by zero.
Vec2 Toward(Vec2 from, Vec2 to, float speed) {
    Vec2 d = to - from;
    float len = d.Length();
    return len > 1e-5f ? d * (speed / len) : Vec2{};
}

// Fills a square grid centred on the origin, row by row. For n = 300 the side is 18 and half is
// 13.6, so i = 0 lands at (-13.6, -13.6) and i = 299, column 11 of row 16, at (4, 12).
Vec2 GridPosition(int i, int n) {
    int side = int(std::ceil(std::sqrt(float(n))));
    float half = 0.5f * kSpacing * float(side - 1);
    return {kSpacing * float(i % side) - half, kSpacing * float(i / side) - half};
}

uint16_t Bit(int layer) {
    return uint16_t(1u << layer);
}
// Box2D lets two shapes meet only when each one's mask holds the other's category, so every pair
// must be listed on both sides: kEnemy names kReach and kReach names kEnemy. Both scenes take
// their filters from here, which keeps their contact sets comparable.
uint16_t MaskOf(int layer) {
    switch (layer) {
    case kHero:
        return Bit(kEnemy) | Bit(kSense) | Bit(kWall);
    case kEnemy:
        return Bit(kEnemy) | Bit(kHero) | Bit(kReach) | Bit(kWall);
    case kReach:
        return Bit(kEnemy);
    case kSense:
        return Bit(kHero);
    case kWall:
        return Bit(kHero) | Bit(kEnemy);
    default:
        return 0;
    }
}

// ---------------------------------------------------------------- engine side

class HeroMover : public Behaviour<HeroMover> {
  public:
    void PhysicsStep() override {
        auto* rb = Get<Body>();
        rb->SetVelocity(Toward(rb->Position(), HeroPathPoint(world().time().time), kHeroSpeed));
    }
};

class Sweeper : public Behaviour<Sweeper> {
  public:
    void PhysicsStep() override {
        auto* rb = Get<Body>();
        rb->SetVelocity(Toward(rb->Position(), SweepPoint(world().time().time), kSweepSpeed));
    }
};

class Chaser : public Behaviour<Chaser> {
  public:
    Ref<Entity> target;
    Ref<Body> rb;
    void Start() override { rb = Get<Body>(); }
    void PhysicsStep() override {
        Entity* t = target.Get();
        // With the target or the body gone no new velocity is set.
        if (!t || !rb) return;
        rb->SetVelocity(Toward(rb->Position(), t->transform.Position().xy(), kEnemySpeed));
    }
};

// Listens to everything an enemy hears.
class ContactCounter : public Behaviour<ContactCounter> {
  public:
    // Solid contacts and sensor overlaps both add on begin and subtract on end, so this is the
    // number of current touches, while stays only grows.
    int touching = 0;
    long long stays = 0;
    void OnContactBegin(Contact&) override { ++touching; }
    void OnContactStay(Contact&) override { ++stays; }
    void OnContactEnd(Contact&) override { --touching; }
    void OnSensorBegin(Shape&) override { ++touching; }
    void OnSensorEnd(Shape&) override { --touching; }
};

// The hero's reach: the enemies inside, as a targeting area keeps them.
class Reach : public Behaviour<Reach> {
  public:
    int inside = 0;
    void OnSensorBegin(Shape&) override { ++inside; }
    void OnSensorEnd(Shape&) override { --inside; }
};

CircleShape* AddCircle(Entity* go, float radius, int layer, bool trigger) {
    auto* c = go->Add<CircleShape>();
    c->radius = radius;
    c->layer = layer;
    c->isSensor = trigger;
    return c;
}

// Matches the body settings of the bare scene: no gravity, and no rotation from off-centre pushes.
Body* AddBody(Entity* go, float mass) {
    auto* rb = go->Add<Body>();
    rb->mass = mass;
    rb->gravityScale = 0;
    rb->freezeRotation = true;
    return rb;
}

struct EngineScene {
    // Declared before the world, which holds a pointer to it: members are destroyed in reverse
    // order, so the physics outlives the world.
    PhysicsWorld physics;
    World world;

    explicit EngineScene(int enemies) {
        world.AddSystem(&physics);
        world.SetService(&physics);
        PhysicsLayers& layers = physics.Layers();
        const char* names[] = {"Default", "Hero", "Enemy", "Reach", "Sense", "Wall"};
        // Shapes below use the enum values directly as layer indices, so the names are defined in
        // enum order. Masks follow in a second loop, once the layers they refer to are defined.
        for (int l = kHero; l <= kWall; ++l)
            layers.Define(names[l]);
        for (int l = kHero; l <= kWall; ++l)
            layers.SetCollisionMask(l, MaskOf(l));
        layers.SetCollisionMask(kDefault, 0);

        Entity* hero = world.CreateObject("Hero");
        hero->transform.SetPosition(HeroPathPoint(0));
        AddBody(hero, 5);
        AddCircle(hero, kHeroRadius, kHero, false);
        hero->Add<HeroMover>();
        // The reach is a child without a Body of its own. The bare scene has the same circle as a
        // second, sensor fixture on the hero's body.
        Entity* reach = world.CreateObject("Reach", hero);
        AddCircle(reach, kReachRadius, kReach, true);
        reach->Add<Reach>();

        for (const WallBox& w : Walls(enemies)) {
            Entity* wall = world.CreateObject("Wall");
            wall->transform.SetPosition(w.center);
            auto* box = wall->Add<BoxShape>();
            box->size = w.size;
            box->layer = kWall;
        }
        Entity* sweeper = world.CreateObject("Sweeper");
        sweeper->transform.SetPosition(SweepPoint(0));
        // A kinematic body keeps the velocity it is given and is not pushed back. On the enemy
        // layer it still shoves enemies and the hero aside.
        AddBody(sweeper, 1)->bodyType = BodyType::Kinematic;
        AddCircle(sweeper, kSweeperRadius, kEnemy, false);
        sweeper->Add<Sweeper>();

        for (int i = 0; i < enemies; ++i) {
            Entity* e = world.CreateObject("Enemy");
            e->transform.SetPosition(GridPosition(i, enemies));
            AddBody(e, 1);
            AddCircle(e, kEnemyRadius, kEnemy, false);
            e->Add<Chaser>()->target = hero;
            e->Add<ContactCounter>();
            Entity* sense = world.CreateObject("Sense", e);
            AddCircle(sense, kSenseRadius, kSense, true);
        }
    }
    void Step() { world.Tick(kDt); }
};

// ---------------------------------------------------------------- bare Box2D side

struct BareScene {
    b2World world{b2Vec2(0, 0)};
    b2Body* hero = nullptr;
    b2Body* sweeper = nullptr;
    std::vector<b2Body*> enemies;
    int steps = 0;

    // CreateFixture copies the shape, so a local circle is enough. The density only gives the body
    // a first mass, which SetMass then replaces for the hero and the enemies.
    static void AddFixture(b2Body* body, float radius, int layer, bool sensor) {
        b2CircleShape circle;
        circle.m_radius = radius;
        b2FixtureDef def;
        def.shape = &circle;
        def.density = 1;
        def.friction = 0.4f;
        def.isSensor = sensor;
        def.filter.categoryBits = Bit(layer);
        def.filter.maskBits = MaskOf(layer);
        body->CreateFixture(&def);
    }
    static b2Body* AddBody(b2World& w, Vec2 pos) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position.Set(pos.x, pos.y);
        def.fixedRotation = true;
        def.gravityScale = 0;
        return w.CreateBody(&def);
    }
    // Reads the current data first, so the centre of mass and inertia stay and only the mass
    // changes. Call it after the last AddFixture, since adding a fixture with density makes Box2D
    // work out the mass again.
    static void SetMass(b2Body* body, float mass) {
        b2MassData md;
        body->GetMassData(&md);
        md.mass = mass;
        body->SetMassData(&md);
    }

    explicit BareScene(int count) {
        // A sleeping body would drop out of the solver and make the baseline cheaper than a crowd
        // in constant motion.
        world.SetAllowSleeping(false);
        world.SetContinuousPhysics(false); // as the engine runs a step where nothing is fast
        hero = AddBody(world, HeroPathPoint(0));
        AddFixture(hero, kHeroRadius, kHero, false);
        AddFixture(hero, kReachRadius, kReach, true);
        SetMass(hero, 5);
        for (const WallBox& w : Walls(count)) {
            b2BodyDef def;
            def.position.Set(w.center.x, w.center.y);
            b2Body* wall = world.CreateBody(&def);
            b2PolygonShape box;
            // SetAsBox takes half extents, while WallBox holds full sizes.
            box.SetAsBox(0.5f * w.size.x, 0.5f * w.size.y);
            b2FixtureDef fd;
            fd.shape = &box;
            fd.filter.categoryBits = Bit(kWall);
            fd.filter.maskBits = MaskOf(kWall);
            wall->CreateFixture(&fd);
        }
        sweeper = AddBody(world, SweepPoint(0));
        // AddBody makes dynamic bodies, so the type is switched here. A kinematic body has no mass
        // in Box2D, hence no SetMass.
        sweeper->SetType(b2_kinematicBody);
        AddFixture(sweeper, kSweeperRadius, kEnemy, false);
        for (int i = 0; i < count; ++i) {
            b2Body* e = AddBody(world, GridPosition(i, count));
            AddFixture(e, kEnemyRadius, kEnemy, false);
            AddFixture(e, kSenseRadius, kSense, true);
            SetMass(e, 1);
            enemies.push_back(e);
        }
    }
    void Step() {
        // Counted first, so the first step aims at the path points for t = 0.02.
        ++steps;
        b2Vec2 hp = hero->GetPosition();
        Vec2 hv = Toward({hp.x, hp.y}, HeroPathPoint(double(steps) * kDt), kHeroSpeed);
        hero->SetLinearVelocity({hv.x, hv.y});
        b2Vec2 sp = sweeper->GetPosition();
        Vec2 sv = Toward({sp.x, sp.y}, SweepPoint(double(steps) * kDt), kSweepSpeed);
        sweeper->SetLinearVelocity({sv.x, sv.y});
        // Every enemy steers at the hero position read before this step, so the order of the loop
        // makes no difference.
        for (b2Body* e : enemies) {
            b2Vec2 p = e->GetPosition();
            Vec2 v = Toward({p.x, p.y}, {hp.x, hp.y}, kEnemySpeed);
            e->SetLinearVelocity({v.x, v.y});
        }
        // 8 velocity and 3 position iterations, the solver effort that the bare time stands for.
        world.Step(kDt, 8, 3);
    }
};

double Seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

void BM_CrowdStep(benchmark::State& state) {
    const int count = int(state.range(0));
    EngineScene engineScene(count);
    BareScene bareScene(count);
    // 150 steps are 3 s of game time, in which enemies at speed 2 cover up to 6 units and leave
    // the starting grid. Both scenes take the same number of steps, so they are compared at the
    // same moment of the chase.
    for (int i = 0; i < kWarmupSteps; ++i) {
        engineScene.Step();
        bareScene.Step();
    }
    double engineTotal = 0, bareTotal = 0;
    PhysicsStepStats phases;
    using Clock = std::chrono::steady_clock;
    // Stepping both scenes in each iteration exposes them to the same machine load. Only the
    // engine's part goes to SetIterationTime, so the reported time leaves the bare step out.
    for (auto _ : state) {
        auto t0 = Clock::now();
        engineScene.Step();
        auto t1 = Clock::now();
        bareScene.Step();
        auto t2 = Clock::now();
        engineTotal += Seconds(t1 - t0);
        // The stats describe just the last step, so they have to be added up on each pass.
        const PhysicsStepStats& st = engineScene.physics.LastStepStats();
        phases.sync += st.sync;
        phases.simulate += st.simulate;
        phases.writeBack += st.writeBack;
        phases.dispatch += st.dispatch;
        bareTotal += Seconds(t2 - t1);
        state.SetIterationTime(Seconds(t1 - t0));
    }
    double n = double(state.iterations());
    state.counters["engine_ms"] = engineTotal / n * 1e3;
    state.counters["bare_ms"] = bareTotal / n * 1e3;
    state.counters["ratio"] = bareTotal > 0 ? engineTotal / bareTotal : 0;
    // The phase times are already in milliseconds, unlike the totals above, which are in seconds
    // and need the factor 1e3.
    state.counters["sync_ms"] = phases.sync / n;
    state.counters["b2step_ms"] = phases.simulate / n;
    state.counters["writeback_ms"] = phases.writeBack / n;
    state.counters["dispatch_ms"] = phases.dispatch / n;
    // Both counts are taken once, after the last step. Box2D's contact count also includes pairs
    // whose bounding boxes overlap without touching, so it is not the same measure as pairs.
    state.counters["pairs"] = engineScene.physics.TouchingPairCount();
    state.counters["b2contacts"] = bareScene.world.GetContactCount();
}

} // namespace

// Fixed iteration counts make each run cover the same stretch of the chase: 30 s of game time
// here, then 12 s and 4 s for the larger crowds.
BENCHMARK(BM_CrowdStep)->Arg(300)->Iterations(1500)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CrowdStep)->Arg(1000)->Iterations(600)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CrowdStep)->Arg(5000)->Iterations(200)->UseManualTime()->Unit(benchmark::kMillisecond);
