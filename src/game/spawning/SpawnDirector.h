#pragma once
// What the two maps' spawn directors share: the burst countdown and the burst itself, the living-enemy
// count every 0.1 s with its caps, the enemy mix edited by index into `mobs`, spare spawn points,
// the late cap raise, the event swarm and the boss routine. Each map's director (Spawn_Map_Forest,
// Test_SpawnManager) starts its own schedule on top in its Start.
//
// Everything waits in game time: pausing freezes the schedule and the game speed hurries it.
// Definitions: SpawnDirector.cpp (frame step, count, bursts, mix, points, caps, events),
// SpawnDirectorSetUp.cpp (point choice, taking and setting up enemies, bosses).
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Entity.h"

namespace game {

class Enemy;
class GameManager;
class LevelSystem;
class MapGround;
class Warrior;

/// What a director has brought so far; read by the run summary and the benchmarks.
struct SpawnTally {
    int32_t regular = 0; ///< enemies of the bursts
    int32_t ranged = 0;
    int32_t special = 0; ///< escorts, rings, exploding and event enemies
    int32_t bossesMet = 0;
    int32_t bursts = 0;     ///< bursts that passed the cap test
    int32_t peakLiving = 0; ///< highest living-enemy count seen by CheckEnemy
};

/// One boss the schedule will bring: when (absolute game seconds) and its template.
struct BossCall {
    double at = 0;
    engine::Ref<engine::Entity> boss;
};

class SpawnDirector : public engine::Component {
  public:
    using Obj = engine::Ref<engine::Entity>;

    /// Seconds to the next burst; starts at its scene value.
    float timeSpawn = 0;
    /// Seconds between bursts; level-ups shorten it, and at 0 or below a burst may start every frame.
    float StartTimeSpawn = 0.5f;
    /// Caps on living enemies for keyboard and joystick play (scene values, raised late in the run).
    int32_t MaxEnemyPC = 0;
    int32_t MaxEnemyMobile = 0;
    /// Spare points that SpawnPoint activates by index.
    std::vector<Obj> spawnPoint;
    /// The active spawn points; a burst brings one enemy per entry.
    std::vector<Obj> spawnpoints;
    /// The current mix; a burst takes one of them for all its enemies.
    std::vector<Obj> enemy;
    std::vector<Obj> mobsRange;
    /// Every regular kind of the map, by schedule index.
    std::vector<Obj> mobs;
    std::vector<Obj> boss;
    /// The living enemies as of the last count (at most 0.1 s old).
    std::vector<Obj> enemyLife;
    std::vector<Obj> events;
    bool canSpawnEnemyRange = false;
    /// Set in the scene; the boss health reads the hero's own level system.
    engine::Ref<LevelSystem> level;
    /// The run; empty: GameManager::gm before the first frame.
    engine::Ref<GameManager> gm;
    /// The hero; empty: the object tagged "Player" before the first frame.
    engine::Ref<Warrior> warrior;
    /// The boss most recently set up.
    engine::Ref<Enemy> e;
    /// Handed to every regular enemy of a burst; false after the run-complete continue.
    bool canDropChestGold = true;

    /// The map whose walls the rings avoid (empty: every ring spot is taken as open).
    engine::Ref<MapGround> ground;
    SpawnTally tally;
    /// Every boss routine started so far, in start order; read by the boss warning.
    std::vector<BossCall> bossCalls;
    /// The bosses brought so far (a dead one reads as retagged or empty); read by the edge markers.
    std::vector<Obj> bossesBrought;

    /// The burst countdown.
    void Update() override;
    /// `enemyLife` = every active object tagged "Enemy".
    void CheckEnemy();
    /// Starts a burst (no caller in the schedules).
    void SpawnEnemy();
    /// One burst: one kind, one enemy per active point, 0.1 s apart; the cap is tested at its start.
    engine::Routine SpawnEnemyy();
    /// After `time` minutes: entry `mob` of `mobs` joins the mix, and with `clear` entry `mobclear`
    /// leaves it (its first occurrence).
    engine::Routine AddEnemyy(float time, int32_t mob, bool clear, int32_t mobclear);
    /// At 1800 s the caps become 100 (keyboard) and 50 (joystick).
    engine::Routine twentyminutes();
    /// After `time` minutes entry `point` of `spawnPoint` becomes active.
    engine::Routine SpawnPoint(float time, int32_t point);
    /// After 5 s, EnemyEvents (not started by either schedule).
    engine::Routine SpawnEnemyEvent();
    /// 30 event enemies at the first active point, with no set-up.
    void EnemyEvents();

    /// The cap for the hero's kind of play.
    int32_t Cap() const;
    bool CallOperation(std::string_view name) override;

  protected:
    /// Resolves the hero and the run when the scene left them empty; reserves the count's room.
    void FindRun();
    /// Removes the first occurrence of `tpl` from the mix.
    void RemoveFromMix(engine::Entity* tpl);
    /// Entry `index` of `list`, or null (with a warning) when the list is too short.
    static engine::Entity* Entry(const std::vector<Obj>& list, int32_t index, const char* what);

    // ---- SpawnDirectorSetUp.cpp ----
    /// A uniformly drawn entry of `spawnpoints`; a switched-off point gives way to the next one that
    /// is on. Null when no point is usable.
    engine::Entity* RandomPoint();
    /// Takes `tpl` from the pool at `position`, no rotation, depth 0. Null when `tpl` is.
    engine::Entity* TakeAt(engine::Entity* tpl, engine::Vec3 position);
    /// Takes `tpl` at a random active point; null when there is none.
    engine::Entity* TakeAtRandomPoint(engine::Entity* tpl);
    /// The hero, its transform and the run.
    void Chase(Enemy& enemy) const;
    /// Chase, and the hero's luck and the gold-chest flag (regular enemies).
    void SetUpRegular(Enemy& enemy) const;
    /// The hero's current level (1 without a level system).
    int32_t HeroLevel() const;
    /// One boss after `time` minutes at `point` (read when it comes); with `fixSpeed` it gets the
    /// hero's speed minus `sp`, `hp` health per hero level and, when given, `damage`.
    engine::Routine BossRoutine(float time, int32_t bossnumber, Obj point, bool fixSpeed, float sp, float hp,
                                std::optional<int32_t> damage);
    /// Where a ring enemy may stand: `spot`, or the first open spot on the way to `centre`.
    std::optional<engine::Vec2> OpenSpotToward(engine::Vec2 spot, engine::Vec2 centre) const;

  private:
    std::vector<engine::Entity*> m_found;
};

} // namespace game
