#pragma once
// The boss templates of both maps (see BossTables.cpp): enemies with `isBoss`, the shared boss bar and
// the boss chest, that chase the hero and hurt it on contact. Their skills come as extra components.
//
// Order: after BuildEnemyTemplates, whose drop templates ("expDrop", ..., "chestBoss") and
// "FloatingText_Damage" the bosses look up by name.
#include <vector>

namespace engine {
class World;
class TextureAtlas;
class Entity;
} // namespace engine

namespace content {

struct RunHudRefs;

/// Builds every boss template once; a name already in the library is left alone.
void BuildBossTemplates(engine::World& world, const engine::TextureAtlas* atlas);
/// The built boss templates of the jungle map (2) or the dungeon map (1), in schedule order (null
/// entries when not built).
std::vector<engine::Entity*> JungleBosses(const engine::World& world);
std::vector<engine::Entity*> DungeonBosses(const engine::World& world);

/// Puts the shared boss bar's behaviour on the HUD's bar (tagged "HealthBar_Boss"), its parts hidden.
void WireBossBar(const RunHudRefs& hud);

} // namespace content
