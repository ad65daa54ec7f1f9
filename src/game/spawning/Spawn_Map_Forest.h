#pragma once
// The jungle map's spawn director: the shared bursts and caps, a mix that changes on the minute,
// ranged enemies in three phases from minute 5, and five bosses, each with a pack of escorts.
#include <cstdint>

#include "game/spawning/SpawnDirector.h"

namespace game {

class Spawn_Map_Forest : public engine::Behaviour<Spawn_Map_Forest, SpawnDirector> {
  public:
    /// The ranged enemy of the current phase.
    Obj mobrange;
    /// Escorts that come with the bosses.
    std::vector<Obj> Multi;

    /// Start-up: the first kind, the repeating count and ranged chance, bosses, escorts, the mix,
    /// the late caps and the ranged phases.
    void Start() override;
    /// Every 0.5 s: a 0.15 chance of one ranged enemy once the phases have begun; no cap.
    void SpawnEnemyRange();
    /// Starts the mix routines.
    void AddEnemy();
    /// After `time` minutes entry `mob` of `mobs` leaves the mix.
    engine::Routine DeleteEnemyy(float time, int32_t mob);
    /// Starts the five boss routines, each with a spawn point drawn now.
    void SpawnBoss();
    engine::Routine SpawnBosss(float time, int32_t bossnumber, Obj point, bool fixSpeed, float sp, float hp,
                               int32_t damage);
    /// Starts the five escort routines.
    void SpawnEnemyBoss();
    /// After `time` minutes, `count` escorts 0.01 s apart; no cap.
    engine::Routine SpawnEnemyBoss(float time, int32_t count);
    /// Ranged phases at 300 s, 1200 s and 2700 s.
    engine::Routine EnemyRange();
    /// Sets up `en` as a burst does (no caller).
    void ChangeStatEnemy(Enemy& en);
};

} // namespace game
