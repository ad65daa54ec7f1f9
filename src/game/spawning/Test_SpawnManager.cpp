/*
 * Drives a map's spawns from tables of minutes: spawn points that open, a mix in which new kinds
 * push out old ones, bosses, and rings of enemies around the hero. Start fills the first points
 * and the first kind, sets three repeating calls going and starts a routine for each table row. Of
 * the repeating calls, the ranged one spawns only while EnemyRange holds canSpawnEnemyRange true,
 * and the exploding one checks the run's clock itself.
 */
#include "game/spawning/Test_SpawnManager.h"

#include <cmath>

#include "engine/core/World.h"
#include "game/enemies/Enemy.h"
#include "game/hero/Warrior.h"
#include "game/run/GameManager.h"

namespace game {

namespace {

// Entries of spawnPoint active from the start, in order.
constexpr int32_t kFirstPoints[] = {0, 5, 2, 3, 6, 9};
struct PointStep {
    float minute;
    int32_t point;
};
// Together with kFirstPoints these rows name each index from 0 to 11 exactly once. A new row
// should keep the two lists apart, or one point is opened twice.
constexpr PointStep kPoints[] = {{5, 4}, {7, 1}, {9, 7}, {12, 8}, {18, 10}, {22, 11}};

struct MixStep {
    float minute;
    int32_t added;
    int32_t removed; ///< -1: none
};
// The mix is a sliding window over `mobs`: after minute 4 it holds kinds 1 to 4, after minute 6
// kinds 1 to 5. From then on one leaves for each that joins, until minute 28 adds a sixth and
// leaves 11 to 16.
constexpr MixStep kMix[] = {{1, 1, -1},  {2, 2, -1},  {3, 3, -1},   {4, 4, 0},   {6, 5, -1},  {8, 6, 1},
                            {9, 7, 2},   {11, 8, 3},  {12, 9, 4},   {14, 10, 5}, {16, 11, 6}, {17, 12, 7},
                            {19, 13, 8}, {22, 14, 9}, {26, 15, 10}, {28, 16, -1}};

struct BossStep {
    float minute;
    int32_t boss;
    float sp;
    float hp;
};
constexpr BossStep kBosses[] = {{5, 0, 2, 700},       {10, 1, 2, 1500},      {15, 2, 1.5f, 2000},
                                {20, 3, 1.25f, 5000}, {25, 4, 0.75f, 10000}, {30, 5, 0.5f, 50000}};

struct RingStep {
    float minute;
    int32_t rings;
};
// These add up to 14 rings, so at most 14 x 50 = 700 enemies in a run.
constexpr RingStep kRings[] = {{5, 1}, {10, 2}, {15, 2}, {20, 3}, {25, 3}, {30, 3}};
constexpr int kRingSize = 50;
constexpr float kRingRadius = 19;
// A full turn divided by kRingSize (2 pi / 50). Change both together, or the ring is left with a
// gap or overlaps itself.
constexpr float kRingAngleStep = 0.12566361f;
constexpr float kRingInterval = 0.4f;

// kRangedFor is a length, not an end time: the window closes at 60 + 600 = 660 s.
constexpr float kRangedFrom = 60, kRangedFor = 600;
constexpr float kRangedChance = 0.15f;
constexpr float kExplodeAfter = 600, kExplodeChance = 0.02f;
constexpr float kCountInterval = 0.1f, kRangedInterval = 0.5f, kExplodeInterval = 1;

} // namespace

void Test_SpawnManager::Start() {
    // spawnPoint lists the candidates and spawnpoints the open ones; the names differ by one
    // capital. This has to come before SpawnBoss, which draws the bosses' points from the open
    // list at once.
    for (int32_t p : kFirstPoints)
        if (engine::Entity* point = Entry(spawnPoint, p, "spawnPoint")) spawnpoints.emplace_back(point);
    FindRun();
    if (engine::Entity* first = Entry(mobs, 0, "mobs")) enemy.emplace_back(first);
    Every(&Test_SpawnManager::CheckEnemy, 0.0f, kCountInterval);
    Every(&Test_SpawnManager::SpawnEnemyExplode, 0.0f, kExplodeInterval);
    Every(&Test_SpawnManager::SpawnEnemyRange, 0.0f, kRangedInterval);
    SpawnEnemyMulti();
    SpawnBoss();
    AddEnemy();
    AddSpawnPoint();
    StartRoutine(twentyminutes());
    StartRoutine(EnemyRange());
}

void Test_SpawnManager::SpawnEnemyRange() {
    // The roll stands before the flag, so a random number is used up on each call, inside the
    // window or not.
    if (!(world().random().Value() < kRangedChance && canSpawnEnemyRange)) return;
    engine::Entity* go = TakeAtRandomPoint(mobsRange.empty() ? nullptr : mobsRange.front().Get());
    if (Enemy* en = go ? go->Get<Enemy>() : nullptr) {
        Chase(*en);
        ++tally.ranged;
    }
}

void Test_SpawnManager::SpawnEnemyExplode() {
    // Without a GameManager the world's own clock stands in for the run time.
    const float runTime = gm ? gm->time : static_cast<float>(world().time().time);
    // Here the time is tested first, so no random number is drawn until 600 s have passed. After
    // that one call a second at 0.02 gives an enemy about every 50 s.
    if (!(runTime > kExplodeAfter && world().random().Value() < kExplodeChance)) return;
    engine::Entity* go = TakeAtRandomPoint(Explode.Get());
    if (Enemy* en = go ? go->Get<Enemy>() : nullptr) {
        Chase(*en);
        ++tally.special;
    }
}

void Test_SpawnManager::AddEnemy() {
    for (const MixStep& s : kMix)
        StartRoutine(AddEnemyy(s.minute, s.added, s.removed >= 0, s.removed));
}

void Test_SpawnManager::SpawnBoss() {
    for (const BossStep& b : kBosses) {
        const int n = static_cast<int>(spawnpoints.size());
        Obj point = n > 0 ? spawnpoints[static_cast<size_t>(world().random().Range(0, n))] : Obj{};
        StartRoutine(SpawnBosss(b.minute, b.boss, point, true, b.sp, b.hp));
    }
}

engine::Routine Test_SpawnManager::SpawnBosss(float time, int32_t bossnumber, Obj point, bool fixSpeed,
                                              float sp, float hp) {
    return BossRoutine(time, bossnumber, point, fixSpeed, sp, hp, std::nullopt);
}

void Test_SpawnManager::AddSpawnPoint() {
    for (const PointStep& s : kPoints)
        StartRoutine(SpawnPoint(s.minute, s.point));
}

void Test_SpawnManager::SpawnEnemyMulti() {
    for (const RingStep& r : kRings)
        StartRoutine(SpawnMultiEnemy(multi_1, r.rings, r.minute));
}

// `tpl` is taken by value because the routine outlives the call that starts it; a reference could
// dangle after the first wait.
engine::Routine Test_SpawnManager::SpawnMultiEnemy(Obj tpl, int32_t countCricle, float time) {
    co_await engine::WaitSeconds{time * 60};
    for (int32_t ring = 0; ring < countCricle; ++ring) {
        for (int i = 0; i < kRingSize; ++i) {
            Warrior* hero = warrior.Get();
            // Leaves this ring only: the wait and the next ring still follow, so a hero missing
            // now may be found again then.
            if (!hero || !tpl) break;
            // Read after the wait, so a later ring is centred on where the hero has moved to.
            // Index 0 lies at (+19, 0) from that centre and index 25, half a turn on, at about
            // (-19, 0).
            const engine::Vec2 centre = hero->transform().Position().xy();
            const float angle = static_cast<float>(i) * kRingAngleStep;
            const engine::Vec2 spot = centre + engine::Vec2{std::cos(angle), std::sin(angle)} * kRingRadius;
            const std::optional<engine::Vec2> open = OpenSpotToward(spot, centre);
            // A place with no open spot toward the hero is left out, so a ring near walls can hold
            // fewer than 50.
            if (!open) continue;
            engine::Entity* go = TakeAt(tpl.Get(), {open->x, open->y, 0});
            if (Enemy* en = go ? go->Get<Enemy>() : nullptr) {
                Chase(*en);
                ++tally.special;
            }
        }
        co_await engine::WaitSeconds{kRingInterval};
    }
}

engine::Routine Test_SpawnManager::EnemyRange() {
    co_await engine::WaitSeconds{kRangedFrom};
    canSpawnEnemyRange = true;
    co_await engine::WaitSeconds{kRangedFor};
    canSpawnEnemyRange = false;
}

void Test_SpawnManager::DebugEnemy() {
    engine::Entity* first = spawnpoints.empty() ? nullptr : spawnpoints.front().Get();
    if (engine::Entity* tpl = debug.Get(); tpl && first)
        world().pool().Take(tpl, first->transform.Position(), engine::Quat::Identity());
}

bool Test_SpawnManager::CallOperation(std::string_view name) {
    if (name == "DebugEnemy")
        DebugEnemy();
    else
        return SpawnDirector::CallOperation(name);
    // Reached for "DebugEnemy" only, and also when there was no template or point to spawn with.
    return true;
}

} // namespace game
