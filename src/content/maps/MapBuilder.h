#pragma once
// Builds a map's objects from its tuning table: an inactive root that MapManager switches on.
#include <vector>

#include "content/maps/MapDef.h"
#include "engine/core/Handle.h"

namespace engine {
class Entity;
class World;
} // namespace engine

namespace game {
class MapGround;
class SpawnRing;
} // namespace game

namespace content {

/// What BuildMap made. Walls and obstacles are tagged "Wall" and carry their colliders (the game
/// adds its wall behaviour to them); all of them move with two static bodies per map.
struct MapBuild {
    engine::Ref<engine::Entity> root;    ///< inactive, named def.rootName
    engine::Ref<game::MapGround> ground; ///< on the root
    engine::Ref<game::SpawnRing> spawnRing;
    std::vector<engine::Ref<engine::Entity>> walls;     ///< one box collider per merged run of wall cells
    std::vector<engine::Ref<engine::Entity>> obstacles; ///< blocking props (pillars, crates, trees...)
    std::vector<engine::Ref<engine::Entity>> lights;    ///< point-lit props' light objects
};

/// Creates the map under `parent` (null: a scene root). Looks come from the world's TextureAtlas
/// service; without one the sprites draw nothing, which headless tests do not mind.
MapBuild BuildMap(engine::World& world, const MapDef& def, engine::Entity* parent = nullptr);

/// Lays the map's treasure (def.treasure) under its root, on open ground. Run maps only: the menu's
/// backdrop has no hero to pick it up. Nothing is laid when the pile template is not built yet.
void PlaceTreasure(engine::World& world, const MapDef& def, const MapBuild& map);

} // namespace content
