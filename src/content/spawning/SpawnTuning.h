#pragma once
// The two spawn directors' scene values and where their spawn points sit on the map's spawn ring.
#include <cstdint>

namespace content {

struct DirectorSceneDef {
    /// Living-enemy caps until 1800 s: enough of a crowd to need the skills, few enough that a
    /// fresh hero is not buried in the first minute (joystick play gets a smaller screen and crowd).
    /// A burst tests the cap only when it starts, and once level-ups bring the interval to 0 one
    /// starts every frame: the crowd then stands at the cap or above it. The jungle has no rings, so
    /// its cap alone carries its crowd: twice the dungeon's, against kinds whose first five hit
    /// softly, and still under the late caps of 100 and 50, which raise them.
    int32_t MaxEnemyPC = 40;
    int32_t MaxEnemyMobile = 25;
    /// Seconds to the first burst: a moment to look around.
    float timeSpawn = 1;
    /// Seconds between bursts at level 1.
    float StartTimeSpawn = 0.5f;
    bool canDropChestGold = true;
    bool canSpawnEnemyRange = false;
};

inline constexpr DirectorSceneDef kJungleDirector{95, 48, 1, 0.5f, true, false};
inline constexpr DirectorSceneDef kDungeonDirector{45, 30, 1, 0.5f, true, false};

/// The jungle's active spawn points, about 60 degrees apart on its ring (16 rays): a burst is 6.
inline constexpr int kJungleRingPoints[] = {0, 3, 5, 8, 11, 13};

/// The dungeon's `spawnPoint` entries 0-11 as ray indices of its ring (16 rays). The six active from
/// the start (entries 0, 5, 2, 3, 6, 9) sit about 60 degrees apart; the later ones fill the gaps.
inline constexpr int kDungeonRingPoints[12] = {0, 7, 5, 8, 15, 3, 11, 1, 10, 13, 4, 12};

} // namespace content
