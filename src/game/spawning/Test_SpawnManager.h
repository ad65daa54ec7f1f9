#pragma once
// The dungeon map's spawn director: the shared bursts and caps, spawn points that open over the run
// (bursts grow from 6 to 12), a mix that slides along `mobs`, ranged enemies from minute 1 to 11,
// rings of 50 around the hero, an exploding enemy after minute 10 and six bosses.
#include <cstdint>

#include "game/spawning/SpawnDirector.h"

namespace game {

class Test_SpawnManager : public engine::Behaviour<Test_SpawnManager, SpawnDirector> {
  public:
    /// The enemy of the rings.
    Obj multi_1;
    /// The exploding enemy.
    Obj Explode;
    /// An enemy for a test control.
    Obj debug;

    /// Start-up: six spawn points, the first kind, the repeating count, exploding and ranged chances,
    /// rings, bosses, the mix, the spawn-point routines, the late caps and the ranged window.
    void Start() override;
    /// Every 0.5 s: a 0.15 chance of one ranged enemy inside the ranged window; no cap.
    void SpawnEnemyRange();
    /// Every 1 s after 600 s of run time: a 0.02 chance of one exploding enemy; no cap.
    void SpawnEnemyExplode();
    void AddEnemy();
    void SpawnBoss();
    /// A boss as on the jungle map, keeping its template's damage.
    engine::Routine SpawnBosss(float time, int32_t bossnumber, Obj point, bool fixSpeed, float sp, float hp);
    void AddSpawnPoint();
    void SpawnEnemyMulti();
    /// After `time` minutes, `countCricle` rings of 50 `enemy` at radius 19 around the hero, 0.4 s
    /// apart; no cap.
    engine::Routine SpawnMultiEnemy(Obj enemy, int32_t countCricle, float time);
    /// Ranged enemies from 60 s to 660 s.
    engine::Routine EnemyRange();
    /// `debug` at the first active point, with no set-up.
    void DebugEnemy();

    bool CallOperation(std::string_view name) override;
};

} // namespace game
