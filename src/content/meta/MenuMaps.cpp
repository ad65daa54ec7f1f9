// The map choice: a picture of each map (its own tiles, walls, props and the horde that lives there)
// over its name.
#include <string>

#include "content/meta/MenuHud.h"
#include "content/ui/UiKit.h"
#include "engine/core/World.h"

namespace content::detail {

namespace {

using namespace content::ui;
using engine::World;

constexpr Color kMuted = engine::kDefaultTheme.mutedText;

// The look of one map card. The wall is a complete sprite name, while the floor is a prefix that
// MapCard completes with a digit from 0 to 3, so all four variants have to exist.
struct MapPicture {
    const char* name;
    const char* label;
    const char* blurb;
    Color color;
    const char* floor; // "<floor>0".."<floor>3"
    const char* wall;
    const char* props[2];
    const char* mobs[3];
};

constexpr MapPicture kDungeon{"Dungeon",
                              "Dungeon",
                              "Six bosses below the stones",
                              Color::Hex(0x5A5F7A),
                              "dungeon_floor_",
                              "dungeon_wall_top",
                              {"dungeon_torch", "dungeon_pillar"},
                              {"mob_skeleton", "mob_bat", "mob_eyeball"}};
constexpr MapPicture kJungle{"Jungle",
                             "Jungle",
                             "The horde under the canopy",
                             Color::Hex(0x3E8A4A),
                             "jungle_grass_",
                             "jungle_wall_top",
                             {"jungle_tree", "jungle_bush"},
                             {"mob_slime", "mob_wolf", "mob_goblin"}};

// The picture's grid, 240 x 120 px at 40 px a tile. MapCard sizes the frame from these, adding 8
// px for a 4 px rim on each side.
constexpr int kCols = 6, kRows = 3;
constexpr float kTile = 40;

engine::UiButton* MapCard(World& world, Entity* window, const MapPicture& map, float x) {
    engine::UiButton* b = Button(world, window, map.name, kTop, {x, -104}, {290, 250}, "", map.color);
    Entity* go = &b->entity();
    // The name first: it is the card's caption.
    Label(world, go, "Name", kBottom, {0, 40}, {260, 40}, map.label, 32);
    Label(world, go, "Blurb", kBottom, {0, 14}, {260, 26}, map.blurb, 18, kMuted)->bold = false;
    engine::UiImage* frame =
        Box(world, go, "Picture", kTop, {0, -12}, {kCols * kTile + 8, kRows * kTile + 8}, {0, 0, 0, 0.5f}, 6);
    Entity* pic = &frame->entity();
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kCols; ++c) {
            const bool wall = r == 0;
            // The top row is wall. Below it the variant comes from the position, so it is the same
            // on every build: row 1 gives 3 2 1 0 3 2 and row 2 gives 2 1 0 3 2 1, with no two
            // equal tiles side by side or above each other.
            const std::string look = wall ? map.wall : map.floor + std::to_string((r * 7 + c * 3) % 4);
            // The tile offset of 4 skips the rim. Keeping the aspect could leave gaps in the grid
            // for art that isn't square, so each tile is stretched to its cell.
            Icon(world, pic, "Tile", kTopLeft, {4 + c * kTile, -4 - r * kTile}, {kTile, kTile}, look)
                ->preserveAspect = false;
        }
    Icon(world, pic, "PropA", kTopLeft, {14, -6}, {44, 60}, map.props[0]);
    Icon(world, pic, "PropB", kTopRight, {-14, -10}, {44, 60}, map.props[1]);
    for (int i = 0; i < 3; ++i)
        Icon(world, pic, std::string("Mob") + char('0' + i), kBottom,
             {-70.0f + 62.0f * i, 6.0f + 6.0f * (i % 2)}, {46, 46}, map.mobs[i]);
    return b;
}

} // namespace

void BuildMapChoice(World& world, MenuRefs& out) {
    MenuModal m = MakeModal(world, "ChooseMap", kMenuModalOrder, {700, 470}, "CHOOSE A MAP");
    out.mapPanel = m.root;
    // Cards of 290 px centred at -155 and 155 leave 20 px between them and span 600 of the
    // window's 700, so a third card needs a wider window.
    out.dungeonButton = MapCard(world, m.window, kDungeon, -155);
    out.jungleButton = MapCard(world, m.window, kJungle, 155);
    out.mapCloseButton =
        Button(world, m.window, "Close", kBottom, {0, 22}, {200, 58}, "Back", palette::kDanger);
}

} // namespace content::detail
