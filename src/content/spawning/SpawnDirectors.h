#pragma once
// Puts the chosen map's spawn director into the run scene, filled from the built enemy and boss
// templates and the map's spawn ring.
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

/// One of the two is set: the director of the chosen map.
struct SpawnDirectors {
    game::Spawn_Map_Forest* jungle = nullptr;
    game::Test_SpawnManager* dungeon = nullptr;
};

/// What every director needs from the scene; `ring` and `ground` may be null (no points, no wall
/// checks for the rings).
struct DirectorLinks {
    engine::Entity* hero = nullptr;
    game::GameManager* gm = nullptr;
    game::SpawnRing* ring = nullptr;
    game::MapGround* ground = nullptr;
};

game::Spawn_Map_Forest* AddJungleDirector(engine::World& world, const DirectorLinks& links);
game::Test_SpawnManager* AddDungeonDirector(engine::World& world, const DirectorLinks& links);
/// Map 1 is the dungeon; any other the jungle.
SpawnDirectors AddSpawnDirector(engine::World& world, int map, const DirectorLinks& links);

/// Lets the level-ups shorten the director's interval and the run-complete continue raise its caps.
void LinkSpawnDirector(const SpawnDirectors& directors, game::LevelSystem* levels, game::MenuComplete* complete);

/// The director of the running scene, or null.
game::SpawnDirector* FindSpawnDirector(const engine::World& world);
/// One line for a run's summary: "bosses 3 peak 57 spawned 2210" (empty without a director).
std::string DescribeSpawning(const engine::World& world);

} // namespace content
