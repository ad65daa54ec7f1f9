#pragma once
// Puts each map's spawn director into the run scene, under its map's root, filled from the built
// enemy and boss templates and that map's spawn ring. Only the shown map's director wakes.
//
// Order: after BuildEnemyTemplates and BuildBossTemplates, with the hero, the run manager and the
// map built.
#include <string>

namespace engine {
class World;
class Entity;
} // namespace engine

namespace game {
class GameManager;
class LevelSystem;
class MenuComplete;
class MapGround;
class SpawnDirector;
class SpawnRing;
class Spawn_Map_Forest;
class Test_SpawnManager;
} // namespace game

namespace content {

struct DirectorSceneDef;

/// The directors made; the run scene has both.
struct SpawnDirectors {
    game::Spawn_Map_Forest* jungle = nullptr;
    game::Test_SpawnManager* dungeon = nullptr;
};

/// What every director needs from the scene; `ring` and `ground` may be null (no points, no wall
/// checks for the rings). `parent`: the map root it sits under (null: a scene root).
struct DirectorLinks {
    engine::Entity* parent = nullptr;
    engine::Entity* hero = nullptr;
    game::GameManager* gm = nullptr;
    game::SpawnRing* ring = nullptr;
    game::MapGround* ground = nullptr;
};

game::Spawn_Map_Forest* AddJungleDirector(engine::World& world, const DirectorLinks& links);
game::Test_SpawnManager* AddDungeonDirector(engine::World& world, const DirectorLinks& links);
/// Map 1 is the dungeon; any other the jungle.
SpawnDirectors AddSpawnDirector(engine::World& world, int map, const DirectorLinks& links);
/// Both maps' directors, each under its own map root.
SpawnDirectors AddSpawnDirectors(engine::World& world, const DirectorLinks& dungeon,
                                 const DirectorLinks& jungle);

/// Lets the level-ups shorten the director's interval and the run-complete continue raise its caps.
void LinkSpawnDirector(const SpawnDirectors& directors, game::LevelSystem* levels,
                       game::MenuComplete* complete);

/// The active director of the running scene (a scene root or under the shown map's root), or null.
game::SpawnDirector* FindSpawnDirector(const engine::World& world);
/// One line for a run's summary: "bosses 3 peak 57 spawned 2210" (empty without a director).
std::string DescribeSpawning(const engine::World& world);

} // namespace content
