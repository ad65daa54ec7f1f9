/*
 * Keeps a steady stream of pooled enemies coming while the run plays. Each time the interval runs
 * out, Update counts the living enemies, reads the run time, lets Pick choose a template and
 * SpawnPosition a place, and hands both to SpawnAt, which fills in the references and flags an
 * enemy needs. Pick draws nothing itself, so the same time and rolls give the same template.
 * AddTestSpawner builds the spawner, and Start later fills only the references left empty.
 */
#include "content/enemies/TestSpawner.h"

#include <algorithm>
#include <cmath>

#include "content/enemies/EnemyTemplates.h"
#include "engine/core/World.h"
#include "game/enemies/Enemy.h"
#include "game/hero/Warrior.h"
#include "game/run/GameManager.h"
#include "game/spawning/SpawnRing.h"

namespace content {

namespace {
constexpr float kRangeRigi = 30;

using List = std::vector<engine::Ref<engine::Entity>>;

// Clamping lets callers pass a step count past the end: with three ranged kinds, phase 7 still
// gives the last one. An empty list gives null.
engine::Entity* At(const List& list, int index) {
    if (list.empty()) return nullptr;
    index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    return list[static_cast<size_t>(index)].Get();
}

// Counts completed steps only: 9 minutes at 4 per step gives 2. A step length of 0 gives 0 instead
// of dividing by it.
int Steps(float minutes, float perStep) {
    return perStep > 0 ? static_cast<int>(minutes / perStep) : 0;
}

void Append(List& list, const std::vector<engine::Entity*>& from) {
    for (engine::Entity* t : from)
        if (t) list.emplace_back(t);
}
} // namespace

void TestSpawner::Start() {
    if (!hero) hero = world().FindByTag("Player");
    if (!gm) gm = game::GameManager::gm;
    m_timer = interval;
}

// rList is split into bands: with the defaults, below 0.04 is a special, below 0.14 a ranged kind,
// the rest regular. An empty list gives up its band, and ranged kinds take over when there are no
// regular ones.
engine::Entity* TestSpawner::Pick(float minutes, float rList, float rKind) const {
    if (!specials.empty() && rList < specialChance)
        return At(specials, static_cast<int>(rKind * static_cast<float>(specials.size())));
    if (!ranged.empty() && (enemies.empty() || rList < specialChance + rangedChance))
        return At(ranged, Steps(minutes, minutesPerPhase));
    const int n = static_cast<int>(enemies.size());
    if (n == 0) return nullptr;
    const int width = std::clamp(minutesPerKind > 0 ? window : n, 1, n);
    // With 17 kinds and a window of 4, minute 6.5 mixes kinds 6 to 9; from minute 13 on the window
    // rests at 13 to 16.
    const int first = std::min(Steps(minutes, minutesPerKind), n - width);
    return At(enemies, first + std::min(width - 1, static_cast<int>(rKind * static_cast<float>(width))));
}

void TestSpawner::Update() {
    m_timer -= engine::Time::DeltaTime();
    if (m_timer > 0) return;
    m_timer = interval;
    engine::Entity* h = hero.Get();
    if (!h) return;
    world().FindAllByTag("Enemy", m_living);
    const int living = static_cast<int>(m_living.size());
    // The raw pointers are needed only for the count, so none is kept until the next frame.
    m_living.clear();
    if (living >= cap) return;
    engine::Random& rng = world().random();
    const float minutes = (gm ? gm->time : static_cast<float>(world().time().time)) / 60.0f;
    for (int i = 0; i < perSpawn; ++i) {
        // Drawn in its own statement because the order in which call arguments are evaluated is
        // unspecified; this keeps the list roll ahead of the kind roll.
        const float rList = rng.Value();
        engine::Entity* tpl = Pick(minutes, rList, rng.Value());
        SpawnAt(tpl, SpawnPosition(h->transform.Position()));
    }
}

game::SpawnRing* TestSpawner::FindRing() {
    if (game::SpawnRing* r = ring.Get(); r && r->entity().IsActiveInTree()) return r;
    if (m_ringSearched) return nullptr;
    // Set before the search, so a scene without a ring is walked only once.
    m_ringSearched = true;
    for (engine::Entity* root : world().Roots())
        if (!root->IsPooled() && root->IsSelfActive())
            if (auto* r = root->FindInChildren<game::SpawnRing>()) {
                ring = r;
                return r;
            }
    return nullptr;
}

engine::Vec3 TestSpawner::SpawnPosition(engine::Vec3 around) {
    engine::Random& rng = world().random();
    m_points.clear();
    if (game::SpawnRing* r = FindRing(); r && r->ValidPoints(m_points) > 0) {
        const auto pick = static_cast<size_t>(rng.Range(0, static_cast<int>(m_points.size())));
        if (engine::Entity* point = m_points[pick].Get()) {
            const engine::Vec3 p = point->transform.Position();
            return {p.x, p.y, 0};
        }
    }
    const float angle = rng.Value() * 2 * engine::kPi;
    return {around.x + radius * std::cos(angle), around.y + radius * std::sin(angle), 0};
}

engine::Entity* TestSpawner::SpawnAt(engine::Entity* tpl, engine::Vec3 pos) {
    if (!tpl) return nullptr;
    engine::Entity* obj = world().pool().Take(tpl, pos, engine::Quat::Identity());
    if (!obj) return nullptr;
    ++spawned;
    auto* e = obj->Get<game::Enemy>();
    if (!e) return obj;
    engine::Entity* h = hero.Get();
    auto* w = h ? h->Get<game::Warrior>() : nullptr;
    engine::Vec3 p = obj->transform.Position();
    p.z = 0;
    obj->transform.SetPosition(p);
    // Written after every take, since a pooled object can still carry values from an earlier use.
    e->canDropChestGold = canDropChestGold;
    e->luck = w ? w->luck : 0.0f;
    e->gm = gm;
    e->_Warrior = w;
    e->target = h;
    // Ranged mobs shed their body far from the hero; the jungle director hands them this reach.
    if (e->attackRange && e->rangeRigi < kRangeRigi) e->rangeRigi = kRangeRigi;
    return obj;
}

void TestSpawner::Fill(const EnemyRoster& roster) {
    enemies.clear();
    ranged.clear();
    specials.clear();
    Append(enemies, roster.mobs);
    Append(ranged, roster.mobsRange);
    Append(specials, roster.Multi);
    Append(specials, roster.events);
    for (engine::Entity* t : {roster.multi_1, roster.Explode})
        if (t) specials.emplace_back(t);
}

TestSpawner* AddTestSpawner(engine::World& world, engine::Entity* hero, game::GameManager* gm, int map) {
    const EnemyRoster roster = RosterForMap(world, map);
    auto* spawner = world.CreateObject("TestSpawner")->Add<TestSpawner>();
    spawner->hero = hero;
    spawner->gm = gm;
    spawner->Fill(roster);
    // Specials alone don't count: without a regular or ranged kind the spawner is removed again.
    if (spawner->enemies.empty() && spawner->ranged.empty()) {
        world.Destroy(&spawner->entity());
        return nullptr;
    }
    return spawner;
}

} // namespace content
