#pragma once
// The two spawn directors' scene values and where their spawn points sit on the map's spawn ring.
#include <cstdint>

namespace content {

struct DirectorSceneDef {
    /// Living-enemy caps until 1800 s: enough of a crowd to need the skills, few enough that a
    /// fresh hero is not buried in the first minute (joystick play gets a smaller screen and crowd).
    int32_t MaxEnemyPC = 60;
    int32_t MaxEnemyMobile = 40;
    /// Seconds to the first burst.
    float timeSpawn = 0;
    /// Seconds between bursts at level 1.
    float StartTimeSpawn = 0.5f;
    bool canDropChestGold = true;
    bool canSpawnEnemyRange = false;
};

inline constexpr DirectorSceneDef kJungleDirector{60, 40, 0, 0.5f, true, false};
inline constexpr DirectorSceneDef kDungeonDirector{70, 40, 0, 0.5f, true, false};

/// The jungle's active spawn points: every other point of its ring (16 rays), so a burst is 8.
inline constexpr int kJungleRingPoints[] = {0, 2, 4, 6, 8, 10, 12, 14};

/// The dungeon's `spawnPoint` entries 0-11 as ray indices of its ring (16 rays). The six active from
/// the start (entries 0, 5, 2, 3, 6, 9) sit about 60 degrees apart; the later ones fill the gaps.
inline constexpr int kDungeonRingPoints[12] = {0, 7, 5, 8, 15, 3, 11, 1, 10, 13, 4, 12};

} // namespace content
