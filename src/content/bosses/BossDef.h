#pragma once
// The tuning row of one boss. The director sets speed and health (and on the jungle map damage) when
// the boss comes; the template values below are what a copy keeps without that set-up.
#include <cstdint>
#include <span>

#include "engine/core/Math.h"

namespace content {

struct BossDef {
    const char* name = "";           ///< template name
    const char* EnemyName = "";      ///< shown on the boss bar
    const char* look = "boss_slimo"; ///< idle look; "<look>_1" is the second walk frame
    engine::Color tint = engine::Color::White();
    float scale = 1; ///< sprite and collider size
    float maxHealth = 10000;
    int32_t damage = 50; ///< contact damage (the dungeon's bosses keep it)
    float speed = 3;
    float startTimeAttack = 1;
    float radius = 0.95f;     ///< body collider radius before `scale`
    float mass = 30;          ///< kg: heavy enough that the crowd cannot shove it about
    float walkCycle = 0.7f;   ///< seconds per two-frame walk cycle
    bool isFinalBoss = false; ///< its death completes the run
};

/// Jungle map (2): `boss` 0-4, in schedule order; the last is the final boss.
std::span<const BossDef> JungleBossDefs();
/// Dungeon map (1): `boss` 0-5, in schedule order; the last is the final boss.
std::span<const BossDef> DungeonBossDefs();

} // namespace content
