#pragma once
// Tuning tables of the two run maps: size, ground, walls, props, lights and the spawn ring.
// One world unit is one map cell. Both arenas are centred on the origin, where the hero starts.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace content {

/// How the interior of a map is laid out.
enum class MapStyle { Dungeon, Jungle };

/// One kind of prop a layout cell can hold, keyed by its layout character.
struct PropDef {
    char code = '?';
    std::string look;
    /// Blocks movement: gets a collider, and the cell is closed for spawning.
    bool blocks = false;
    /// Collider, world units: a circle of colliderRadius when > 0, else a box of colliderSize.
    float colliderRadius = 0.0f;
    engine::Vec2 colliderSize{0.9f, 0.9f};
    engine::Vec2 colliderOffset{0.0f, 0.0f};
    /// Cells the prop covers along its row (a log lies across two); the layout repeats its code.
    int span = 1;
    /// Decorations wander this far (world units) from the cell centre so that rows do not show.
    float jitter = 0.0f;
    bool randomFlip = true;
    /// A point light on the prop (radius 0: none).
    float lightRadius = 0.0f;
    engine::Color lightColor = engine::Color::White();
    float lightIntensity = 1.0f;
    /// From the prop's origin (tall props: the middle of their base).
    engine::Vec2 lightOffset{0.0f, 0.6f};
    /// Flat things on the floor draw under everything else.
    bool decal = false;
};

/// How the spawn ring of a map sits around the hero (see game::SpawnRing).
struct SpawnRingDef {
    int pointCount = 16;
    /// Just outside the view: half the diagonal of an orthographic size of 10 on a 16:9 screen is
    /// about 20, the half width about 18; enemies walk in from the edge a moment after appearing.
    float radius = 17.0f;
    float minRadius = 13.0f;
    float maxRadius = 26.0f;
    float searchStep = 0.5f;
    float clearance = 0.6f;
};

/// Gold lying round the start: a first short run pays for something even when no chest drops.
struct TreasureDef {
    const char* item = "Item_GoldBag"; ///< template of each pile
    int count = 3;
    /// From the start, world units: inside the opening clearing, on the first screen.
    float radius = 5.0f;
    float firstAngle = 0.6f; ///< radians; the piles are spread evenly round the start from here
};

struct MapDef {
    std::string rootName; ///< the map's root object, e.g. "Map1"
    std::string title;    ///< shown on the map choice, e.g. "Dungeon"
    MapStyle style = MapStyle::Dungeon;
    /// Cells across, outer wall ring included.
    int width = 130;
    int height = 90;
    /// Seeds the scattered props; the same seed always builds the same map.
    std::uint32_t layoutSeed = 1;

    // Ground (the render system's tiled ground while the map is shown).
    std::vector<std::string> floorLooks; ///< first = the common tile, the rest its variants
    float floorVariantChance = 0.2f;
    bool floorRandomFlip = true;
    std::uint32_t groundSeed = 7;
    engine::Color groundTint = engine::Color::White();

    // Walls and the space outside them.
    std::string wallLook;
    std::string edgeLook;    ///< drawn one cell outside the wall ring (empty: none)
    engine::Color voidColor; ///< everything beyond the arena
    float voidDepth = 40.0f; ///< world units the void reaches past the wall ring

    std::vector<PropDef> props;

    /// The colour the run scene's global light should take on this map.
    engine::Color ambient = engine::Color::White();

    // Draw order: everything on a map stays under the characters (which sort from 0 up).
    int decalOrder = -32000;
    int wallOrder = -31000;
    int propOrder = -30000;

    SpawnRingDef spawnRing;
    TreasureDef treasure;

    /// The prop for a layout character, or null.
    const PropDef* Prop(char code) const;
};

/// Map 1 ("SelectMap" 1): pillared halls, crates, bones and torches in the dark.
const MapDef& DungeonMap();
/// Map 2 ("SelectMap" 2): a clearing in the jungle with tree lines, lone rocks, trees, bushes and logs.
const MapDef& JungleMap();

/// Layout characters shared by both maps.
namespace cell {
inline constexpr char kFloor = '.';
inline constexpr char kWall = '#';
} // namespace cell

} // namespace content
