#pragma once
// The two maps' enemy tables (one per map, in JungleEnemies.cpp and DungeonEnemies.cpp).
#include <span>

#include "content/enemies/EnemyDef.h"

namespace content {

/// Jungle map (2): mobs 0-16, three ranged phases, two escorts, the event slime.
std::span<const EnemyDef> JungleEnemyDefs();
/// Dungeon map (1): mobs 0-16, the archer, the bomber, the ring bat, the event ghost and the dummy.
std::span<const EnemyDef> DungeonEnemyDefs();

} // namespace content
