/*
 * Fills in the tuning tables of the two maps and hands out one shared read-only copy of each.
 * Helpers turn a layout character and a look into a blocking or a walkable prop; the map makers
 * then override single fields, such as a torch's light, and copy the props into the table. The
 * interior generators place the same characters, and Prop leads from a character back to its
 * entry.
 */
#include "content/maps/MapDef.h"

namespace content {

namespace {

using engine::Color;

PropDef Blocking(char code, std::string look, float radius, engine::Vec2 box = {0.9f, 0.9f}) {
    PropDef p;
    p.code = code;
    p.look = std::move(look);
    p.blocks = true;
    p.colliderRadius = radius;
    p.colliderSize = box;
    p.randomFlip = true;
    return p;
}

// Leaves blocks false, so the cell stays open to walking and spawning.
PropDef Decoration(char code, std::string look, float jitter, bool decal) {
    PropDef p;
    p.code = code;
    p.look = std::move(look);
    p.jitter = jitter;
    p.decal = decal;
    return p;
}

MapDef MakeDungeon() {
    MapDef m;
    m.rootName = "Map1";
    m.title = "Dungeon";
    m.style = MapStyle::Dungeon;
    m.width = 130;
    m.height = 90;
    m.layoutSeed = 0x5EED01;
    m.floorLooks = {"dungeon_floor_0", "dungeon_floor_1", "dungeon_floor_2", "dungeon_floor_3"};
    m.floorVariantChance = 0.22f;
    m.floorRandomFlip = true;
    m.groundSeed = 11;
    m.wallLook = "dungeon_wall";
    m.edgeLook = "dungeon_wall";
    m.voidColor = Color::Hex(0x0b0a10);
    m.ambient = Color(0.55f, 0.52f, 0.68f);

    PropDef pillar = Blocking('P', "dungeon_pillar", 0.42f);
    pillar.randomFlip = false;
    // Round colliders throughout: a chaser pressing on one always has a side to slide off.
    PropDef crate = Blocking('C', "dungeon_crate", 0.45f);
    PropDef torch = Blocking('t', "dungeon_torch", 0.25f);
    torch.randomFlip = false;
    torch.lightRadius = 5.5f;
    torch.lightColor = Color(1.0f, 0.62f, 0.28f);
    torch.lightIntensity = 1.1f;
    torch.lightOffset = {0.0f, 1.1f};
    // The props are copied here, so changes to pillar, crate or torch have to come before this
    // line.
    m.props = {pillar, crate, torch, Decoration('b', "dungeon_bones", 0.25f, true)};
    return m;
}

MapDef MakeJungle() {
    MapDef m;
    m.rootName = "Map2";
    m.title = "Jungle";
    m.style = MapStyle::Jungle;
    m.width = 130;
    m.height = 90;
    m.layoutSeed = 0x5EED02;
    m.floorLooks = {"jungle_grass_0", "jungle_grass_1", "jungle_grass_2", "jungle_grass_3"};
    m.floorVariantChance = 0.3f;
    m.floorRandomFlip = true;
    m.groundSeed = 23;
    m.wallLook = "jungle_wall";
    m.edgeLook = "jungle_tree";
    m.voidColor = Color::Hex(0x0e2417);
    m.ambient = Color(1.0f, 0.98f, 0.92f);

    PropDef tree = Blocking('T', "jungle_tree", 0.38f);
    PropDef rock = Blocking('R', "jungle_rock", 0.45f);
    PropDef log = Decoration('L', "jungle_log", 0.0f, true);
    // Has to match the generator, which writes L into two neighbouring cells, x and x + 1, for
    // each log.
    log.span = 2;
    m.props = {tree, rock, log, Decoration('u', "jungle_bush", 0.2f, false),
               Decoration('f', "jungle_flowers", 0.3f, true)};
    return m;
}

} // namespace

// The first match wins. The pointer leads into props and goes stale if that vector changes; floor
// and wall characters have no entry and give null.
const PropDef* MapDef::Prop(char code) const {
    for (const PropDef& p : props)
        if (p.code == code) return &p;
    return nullptr;
}

// Built on the first call and kept until the program ends, so pointers from Prop stay valid.
const MapDef& DungeonMap() {
    static const MapDef def = MakeDungeon();
    return def;
}

const MapDef& JungleMap() {
    static const MapDef def = MakeJungle();
    return def;
}

} // namespace content
