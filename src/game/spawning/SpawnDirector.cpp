/*
 * Brings regular enemies in bursts and changes over time what those bursts draw from. Update's
 * countdown starts SpawnEnemyy, which compares the stored enemyLife count with the cap and then
 * takes enemies from the pool, pausing between them. The timed routines edit the same mix, points
 * and caps, so a burst can find them changed after each pause. CheckEnemy has to run regularly,
 * because bursts trust its last count and do not search the world themselves.
 */
#include "game/spawning/SpawnDirector.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/enemies/Enemy.h"
#include "game/hero/Warrior.h"
#include "game/run/GameManager.h"

namespace game {

namespace {
constexpr float kBurstStep = 0.1f;
constexpr float kLateCapsAt = 1800;
constexpr int32_t kLateMaxEnemyPC = 100;
constexpr int32_t kLateMaxEnemyMobile = 50;
constexpr float kEventDelay = 5;
constexpr int kEventCount = 30;
constexpr size_t kLivingRoom = 512;
} // namespace

void SpawnDirector::FindRun() {
    // References already set are kept; the lookups only fill empty ones.
    if (!gm) gm = GameManager::gm;
    if (!warrior)
        if (engine::Entity* hero = world().FindByTag("Player")) warrior = hero->Get<Warrior>();
    if (spawnpoints.empty()) engine::log::Warn("spawn director: no spawn points; bursts will bring nothing");
    enemyLife.reserve(kLivingRoom);
    m_found.reserve(kLivingRoom);
}

void SpawnDirector::Update() {
    timeSpawn -= engine::Time::DeltaTime();
    if (timeSpawn <= 0) {
        // SpawnEnemyy gives up while timeSpawn is above 0, so the countdown is refilled after the
        // start. Refilled first, the burst would bring nothing.
        StartRoutine(SpawnEnemyy());
        timeSpawn = StartTimeSpawn;
    }
}

void SpawnDirector::CheckEnemy() {
    world().FindAllByTag("Enemy", m_found);
    enemyLife.clear();
    for (engine::Entity* go : m_found)
        enemyLife.emplace_back(go);
    // The scratch list keeps its room for the next count but holds no raw pointers in between, as
    // those objects may be gone by then.
    m_found.clear();
    tally.peakLiving = std::max(tally.peakLiving, static_cast<int32_t>(enemyLife.size()));
}

int32_t SpawnDirector::Cap() const {
    const Warrior* w = warrior.Get();
    // Without a hero the keyboard cap applies.
    return w && w->isMobile ? MaxEnemyMobile : MaxEnemyPC;
}

void SpawnDirector::SpawnEnemy() {
    StartRoutine(SpawnEnemyy());
}

engine::Routine SpawnDirector::SpawnEnemyy() {
    const auto living = static_cast<int32_t>(enemyLife.size());
    // The cap is not tested again during the burst: with a cap of 50, a count of 49 and 8 usable
    // points, all 8 enemies still come.
    if (living >= Cap() || timeSpawn > 0 || enemy.empty()) co_return;
    ++tally.bursts;
    const size_t k = static_cast<size_t>(world().random().Range(0, static_cast<int>(enemy.size())));
    // Steps are counted from the burst's start, so frame rounding does not stretch a long burst.
    const double start = world().time().time;
    // The size is read anew at each step, so a point added during a pause lengthens this burst by
    // one enemy. The entry only sets the count; the place is drawn each time, so one point may
    // serve twice.
    for (size_t i = 0; i < spawnpoints.size(); ++i) {
        engine::Entity* point = RandomPoint();
        // A removal from the mix since the burst began takes its kind away with it.
        if (k >= enemy.size()) co_return;
        if (point)
            if (engine::Entity* go = TakeAt(enemy[k].Get(), point->transform.Position()))
                if (auto* en = go->Get<Enemy>()) {
                    SetUpRegular(*en);
                    ++tally.regular;
                }
        // With a start at 100 s, the step for i = 2 waits until 100.3. If it wakes at 100.32, the
        // next one waits only 0.08 s to reach 100.4. An overdue step waits 0 s.
        const double next = start + kBurstStep * static_cast<double>(i + 1);
        co_await engine::WaitSeconds{static_cast<float>(std::max(0.0, next - world().time().time))};
    }
    // The countdown starts over when a burst ends. At an interval of 0.5 s, 8 points take about
    // 0.8 s, so Update can start another burst before this one is through.
    timeSpawn = StartTimeSpawn;
}

engine::Routine SpawnDirector::AddEnemyy(float time, int32_t mob, bool clear, int32_t mobclear) {
    co_await engine::WaitSeconds{time * 60};
    if (engine::Entity* tpl = Entry(mobs, mob, "mobs")) enemy.emplace_back(tpl);
    if (clear) RemoveFromMix(Entry(mobs, mobclear, "mobs"));
}

void SpawnDirector::RemoveFromMix(engine::Entity* tpl) {
    if (!tpl) return;
    // A kind may stand in the mix more than once, which makes it likelier to be drawn. Taking one
    // A out of A, A, B leaves A, B.
    auto it = std::find_if(enemy.begin(), enemy.end(), [tpl](const Obj& o) { return o.Get() == tpl; });
    if (it != enemy.end()) enemy.erase(it);
}

engine::Routine SpawnDirector::twentyminutes() {
    co_await engine::WaitSeconds{kLateCapsAt};
    MaxEnemyPC = kLateMaxEnemyPC;
    MaxEnemyMobile = kLateMaxEnemyMobile;
}

engine::Routine SpawnDirector::SpawnPoint(float time, int32_t point) {
    co_await engine::WaitSeconds{time * 60};
    if (engine::Entity* p = Entry(spawnPoint, point, "spawnPoint")) spawnpoints.emplace_back(p);
}

engine::Routine SpawnDirector::SpawnEnemyEvent() {
    co_await engine::WaitSeconds{kEventDelay};
    EnemyEvents();
}

void SpawnDirector::EnemyEvents() {
    engine::Entity* tpl = Entry(events, 0, "events");
    engine::Entity* first = spawnpoints.empty() ? nullptr : spawnpoints.front().Get();
    if (!tpl || !first) return;
    // Only enemies the pool really gave are counted, so the tally can grow by less than 30.
    for (int i = 0; i < kEventCount; ++i)
        if (world().pool().Take(tpl, first->transform.Position(), engine::Quat::Identity())) ++tally.special;
}

// An empty reference inside the list ends in the same warning and null as an index out of range.
engine::Entity* SpawnDirector::Entry(const std::vector<Obj>& list, int32_t index, const char* what) {
    if (index >= 0 && static_cast<size_t>(index) < list.size())
        if (engine::Entity* go = list[static_cast<size_t>(index)].Get()) return go;
    // The key joins list and index, as in "mobs 12", so each bad entry is reported once and does
    // not hide the others.
    const std::string key = std::string(what) + " " + std::to_string(index);
    engine::log::WarnOnce(key, "spawn director: no template at " + key);
    return nullptr;
}

bool SpawnDirector::CallOperation(std::string_view name) {
    if (name == "SpawnEnemy")
        SpawnEnemy();
    else if (name == "CheckEnemy")
        CheckEnemy();
    else
        return false;
    return true;
}

} // namespace game
