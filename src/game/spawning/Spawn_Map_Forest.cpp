/*
 * Turns constant tables into timed routines: kinds that join or leave the enemy mix, bosses, and
 * the escorts that arrive in the same minutes. Start schedules all of it once; after that a
 * routine sleeps until its minute and then acts through helpers of SpawnDirector. Ranged enemies
 * work differently: a repeating call rolls a chance, while EnemyRange opens canSpawnEnemyRange and
 * swaps the template in mobrange that this call reads. The tables count in minutes, the ranged
 * constants in seconds.
 */
#include "game/spawning/Spawn_Map_Forest.h"

#include "engine/core/World.h"
#include "game/enemies/Enemy.h"

namespace game {

namespace {

struct MixStep {
    float minute;
    int32_t mob;
};
// Kinds joining the mix (entry 0 is there from the start).
constexpr MixStep kAdded[] = {{1, 1},  {2, 2},   {4, 3},   {6, 4},   {8, 5},   {9, 6},   {11, 7},  {12, 8},
                              {14, 9}, {16, 10}, {17, 11}, {18, 12}, {19, 13}, {22, 14}, {26, 15}, {29, 16}};
// Kinds leaving it: whole waves at minutes 8, 16 and 22.
constexpr MixStep kRemoved[] = {{8, 0},  {8, 1},  {8, 2},  {8, 3},   {8, 4},   {16, 5}, {16, 6},
                                {16, 7}, {16, 8}, {16, 9}, {22, 10}, {22, 11}, {22, 12}};

struct BossStep {
    float minute;
    int32_t boss;
    float sp;
    float hp;
    int32_t damage;
    int32_t escorts;
};
constexpr BossStep kBosses[] = {
    {5, 0, 3, 2000, 50, 5},     {10, 1, 3, 5000, 100, 10},  {15, 2, 3, 10000, 150, 15},
    {20, 3, 5, 20000, 200, 20}, {30, 4, 3, 70000, 400, 30},
};

// Waits that follow one another, not times of the run: the second phase begins at 300 + 900 = 1200
// s, the third at 1200 + 1500 = 2700 s.
constexpr float kRangedFrom = 300, kSecondPhaseAfter = 900, kThirdPhaseAfter = 1500;
constexpr float kRangedChance = 0.15f;
constexpr float kRangedRangeRigi = 30;
constexpr float kEscortStep = 0.01f;
constexpr float kCountInterval = 0.1f, kRangedInterval = 0.5f;

} // namespace

void Spawn_Map_Forest::Start() {
    FindRun();
    // kAdded has no row for kind 0, so without this line it would never join the mix.
    if (engine::Entity* first = Entry(mobs, 0, "mobs")) enemy.emplace_back(first);
    Every(&Spawn_Map_Forest::CheckEnemy, 0.0f, kCountInterval);
    Every(&Spawn_Map_Forest::SpawnEnemyRange, 0.0f, kRangedInterval);
    SpawnBoss();
    SpawnEnemyBoss();
    AddEnemy();
    StartRoutine(twentyminutes());
    StartRoutine(EnemyRange());
}

void Spawn_Map_Forest::SpawnEnemyRange() {
    // The roll comes first, so a random number is drawn on each call even while the phases are
    // closed. Two calls a second at 0.15 give about 18 ranged enemies a minute once they are open.
    if (!(world().random().Value() < kRangedChance && canSpawnEnemyRange)) return;
    engine::Entity* go = TakeAtRandomPoint(mobrange.Get());
    Enemy* en = go ? go->Get<Enemy>() : nullptr;
    if (!en) return;
    en->rangeRigi = kRangedRangeRigi;
    Chase(*en);
    ++tally.ranged;
}

// The two tables must overlap or the mix runs empty. At minute 8 kinds 0 to 4 leave as 5 arrives,
// at 16 kinds 5 to 9 leave as 10 arrives, and at 22 kinds 13 and 14 are what remains.
void Spawn_Map_Forest::AddEnemy() {
    for (const MixStep& s : kAdded)
        StartRoutine(AddEnemyy(s.minute, s.mob, false, 0));
    for (const MixStep& s : kRemoved)
        StartRoutine(DeleteEnemyy(s.minute, s.mob));
}

engine::Routine Spawn_Map_Forest::DeleteEnemyy(float time, int32_t mob) {
    co_await engine::WaitSeconds{time * 60};
    RemoveFromMix(Entry(mobs, mob, "mobs"));
}

void Spawn_Map_Forest::SpawnBoss() {
    for (const BossStep& b : kBosses) {
        const int n = static_cast<int>(spawnpoints.size());
        // Drawn during Start and handed to the routine, so even the boss of minute 30 has its
        // point from the beginning; with no points the handle stays empty.
        Obj point = n > 0 ? spawnpoints[static_cast<size_t>(world().random().Range(0, n))] : Obj{};
        StartRoutine(SpawnBosss(b.minute, b.boss, point, true, b.sp, b.hp, b.damage));
    }
}

engine::Routine Spawn_Map_Forest::SpawnBosss(float time, int32_t bossnumber, Obj point, bool fixSpeed,
                                             float sp, float hp, int32_t damage) {
    return BossRoutine(time, bossnumber, point, fixSpeed, sp, hp, damage);
}

void Spawn_Map_Forest::SpawnEnemyBoss() {
    for (const BossStep& b : kBosses)
        StartRoutine(SpawnEnemyBoss(b.minute, b.escorts));
}

engine::Routine Spawn_Map_Forest::SpawnEnemyBoss(float time, int32_t count) {
    co_await engine::WaitSeconds{time * 60};
    for (int32_t i = 0; i < count; ++i) {
        // Looked at again on each pass, since the routine sleeps in between and the list may have
        // changed. An empty list spawns nothing but still waits out the count.
        if (!Multi.empty()) {
            const int pick = world().random().Range(0, static_cast<int>(Multi.size()));
            engine::Entity* go = TakeAtRandomPoint(Multi[static_cast<size_t>(pick)].Get());
            if (Enemy* en = go ? go->Get<Enemy>() : nullptr) {
                Chase(*en);
                ++tally.special;
            }
        }
        co_await engine::WaitSeconds{kEscortStep};
    }
}

engine::Routine Spawn_Map_Forest::EnemyRange() {
    co_await engine::WaitSeconds{kRangedFrom};
    // No wait stands between opening the flag and setting mobrange, so no repeating call can run
    // with the flag open and the template not yet chosen.
    canSpawnEnemyRange = true;
    mobrange = Entry(mobsRange, 0, "mobsRange");
    co_await engine::WaitSeconds{kSecondPhaseAfter};
    mobrange = Entry(mobsRange, 1, "mobsRange");
    co_await engine::WaitSeconds{kThirdPhaseAfter};
    mobrange = Entry(mobsRange, 2, "mobsRange");
}

void Spawn_Map_Forest::ChangeStatEnemy(Enemy& en) {
    SetUpRegular(en);
}

} // namespace game
