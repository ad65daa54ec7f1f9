// Contact sheets of every look and two map previews, written to docs/art when HB_WRITE_ART=1.
// Look at them after changing any art.
#include "content/art/Art.h"

#include "engine/render/Camera2D.h"
#include "engine/render/PixelArt.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/TiledGround.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace engine;
namespace fs = std::filesystem;

constexpr int kSheetW = 1280, kSheetH = 720;

// HB_ART_DIR wins when it is set; otherwise the path hangs off the source directory compiled into
// the test, so the working directory does not matter.
fs::path ArtDir() {
    if (const char* dir = std::getenv("HB_ART_DIR")) return dir;
    return fs::path(HB_SOURCE_DIR) / "docs" / "art";
}

// The sizes are compared first because std::equal gets only the start of the second range and
// would read past its end if b were smaller.
bool SameImage(const PixelImage& a, const PixelImage& b) {
    return a.width == b.width && a.height == b.height &&
           std::equal(a.pixels.begin(), a.pixels.end(), b.pixels.begin());
}

// Takes the colour as 0xRRGGBB and fills it fully opaque: 0x2c2a3a becomes red 44, green 42, blue
// 58.
void Fill(SDL_Renderer* r, SDL_Rect rect, Uint32 rgb) {
    SDL_SetRenderDrawColor(r, (rgb >> 16) & 255, (rgb >> 8) & 255, rgb & 255, 255);
    SDL_RenderFillRect(r, &rect);
}

// Owns the atlas and an offscreen renderer for the whole run. WriteFamily makes the contact
// sheets, while DrawMap borrows both public members for the previews. Callers check ok before
// drawing anything.
class SheetWriter {
  public:
    SheetWriter() {
        content::RegisterArt(atlas);
        RendererConfig config;
        config.offscreen = true;
        config.width = kSheetW;
        config.height = kSheetH;
        // The atlas is built only if the renderer opened, and ok stays false if either step fails.
        // A constructor cannot use ASSERT to stop the test, so the result is left for the caller.
        ok = renderer.Open(config) && atlas.Build();
        renderer.AttachAtlas(&atlas);
    }
    // Detaches while both members are still alive. After this body the renderer is destroyed first
    // and the atlas second, the reverse of their declaration order.
    ~SheetWriter() { renderer.AttachAtlas(nullptr); }

    // Shelf-packs the family's looks at `scale`, paging when the sheet is full; skips walk frames
    // that repeat the idle pose.
    int WriteFamily(const content::ArtFamily& family, int scale) {
        std::vector<std::string> looks;
        for (const std::string& name : family.looks) {
            // Only names ending in _0 can be dropped: mob_bat_0 is left out when mob_bat exists
            // and has the same pixels. A _0 frame without a base look stays, as does every _1
            // frame.
            if (name.size() > 2 && name.compare(name.size() - 2, 2, "_0") == 0) {
                const std::string base = name.substr(0, name.size() - 2);
                if (atlas.Has(base) && SameImage(Image(base), Image(name))) continue;
            }
            looks.push_back(name);
        }
        int page = 0;
        size_t next = 0;
        while (next < looks.size()) {
            // DrawPage returns the index of the first look it had no room for, which is where the
            // next page starts.
            next = DrawPage(family.name, looks, next, scale);
            // A family that fits on one page gets no number, as in sheet_bosses.png. If looks
            // remain after the first page, the files end in _1, _2 and so on.
            const std::string suffix =
                page == 0 && next >= looks.size() ? "" : "_" + std::to_string(page + 1);
            const fs::path path = ArtDir() / ("sheet_" + family.name + suffix + ".png");
            // The caller expects a count above zero, so both this -1 and the 0 of an empty family
            // fail its check.
            if (!renderer.SavePng(path.string())) return -1;
            ++page;
        }
        return page;
    }

    // Rasterizes from the look's definition instead of reading back the atlas texture, so two
    // looks can be compared pixel by pixel.
    PixelImage Image(const std::string& name) const {
        return PixelArt::Rasterize(atlas.Def(atlas.Find(name)));
    }

    TextureAtlas atlas;
    Renderer renderer;
    bool ok = false;

  private:
    // Draws one page of labelled cells from looks[first] on, left to right and then down, and
    // returns the index after the last one drawn. It leaves the finished frame in the renderer for
    // WriteFamily to save.
    size_t DrawPage(const std::string& title, const std::vector<std::string>& looks, size_t first,
                    int scale) {
        SDL_Renderer* r = renderer.Sdl();
        renderer.BeginFrame(Color::Hex(0x1e1c28));
        TextStyle head;
        head.size = 16, head.bold = true;
        renderer.Text().Draw(r, title, {10, 6}, head);
        TextStyle label;
        label.size = 11, label.align = TextAlign::Center, label.color = Color::Hex(0xc8cad9);
        int x = 8, y = 30, rowH = 0;
        size_t i = first;
        for (; i < looks.size(); ++i) {
            const LookInfo& info = atlas.Info(atlas.Find(looks[i]));
            const int w = info.source.w * scale, h = info.source.h * scale;
            const int textW = static_cast<int>(renderer.Text().Measure(looks[i], label.size).x);
            // The cell is as wide as the picture or its name, whichever is wider, so labels don't
            // run into each other. A 16 by 16 look at scale 4 is 64 px square; with a shorter name
            // its cell is 76 by 90.
            const int cellW = std::max(w, textW) + 12, cellH = h + 26;
            // Wrapping comes before the height check because the new row may be the one that falls
            // off the sheet. Rows are as tall as their tallest cell: a first row of 90 px at y 30
            // puts the next at 126.
            if (x + cellW > kSheetW) x = 8, y += rowH + 6, rowH = 0;
            // Leaves i on the look that did not fit, so it opens the next page instead of being
            // lost.
            if (y + cellH > kSheetH) break;
            Fill(r, {x, y, cellW, cellH - 4}, 0x2c2a3a);
            // A lighter panel two pixels larger on each side shows the sprite's full bounds,
            // including transparent margins.
            Fill(r, {x + (cellW - w) / 2 - 2, y + 2, w + 4, h + 4}, 0x3a3850);
            const SDL_Rect src{info.source.x, info.source.y, info.source.w, info.source.h};
            const SDL_Rect dst{x + (cellW - w) / 2, y + 4, w, h};
            // Copies from the built atlas page, so a packing mistake would show up here as well as
            // a drawing mistake.
            SDL_RenderCopy(r, atlas.Texture(info.page), &src, &dst);
            renderer.Text().Draw(r, looks[i], {x + cellW * 0.5f, static_cast<float>(y + h + 8)}, label);
            x += cellW + 6;
            rowH = std::max(rowH, cellH);
        }
        return i;
    }
};

// A placed sprite in a map preview (world units; y up).
struct Placed {
    const char* look;
    float x, y;
    bool flip = false;
};

// Everything DrawMap needs for one picture. Walls are unit cells given by their lower-left corner.
// The wall look also needs a partner with _top added to its name, which DrawMap looks up itself.
struct MapPreview {
    const char* file;
    std::vector<const char*> ground; // main tile, then variants
    const char* wall;
    std::vector<std::pair<int, int>> walls;
    std::vector<Placed> things;
};

// Walls along the top and left edges, a block in the room, and a gap to walk through.
std::vector<std::pair<int, int>> RoomWalls() {
    // The room is 20 by 12 cells, the size of DrawMap's view. The gaps are columns 9 and 10 in the
    // top row and row 4 in the left column.
    std::vector<std::pair<int, int>> cells;
    for (int i = 0; i < 20; ++i)
        if (i != 9 && i != 10) cells.push_back({i, 11});
    // Stops below row 11 because the loop above has already placed the corner cell.
    for (int j = 0; j < 11; ++j)
        if (j != 4) cells.push_back({0, j});
    for (int i = 13; i < 17; ++i)
        cells.push_back({i, 3});
    // Stands on the end of the block, so the preview has a covered wall inside the room too.
    cells.push_back({16, 4});
    return cells;
}

void DrawMap(SheetWriter& sheets, const MapPreview& map) {
    TextureAtlas& atlas = sheets.atlas;
    Renderer& renderer = sheets.renderer;
    // With a half-height of 6 units the view is 12 units tall, so 768 px gives 64 px per unit and
    // 1280 px shows 20 units. Art at 16 px per unit is then enlarged exactly four times. The
    // camera sits at the room's centre.
    renderer.SetResolution(1280, 768);
    Camera2D camera;
    camera.position = {10, 6};
    camera.orthographicSize = 6;
    camera.viewportWidth = renderer.Width();
    camera.viewportHeight = renderer.Height();
    renderer.BeginFrame(Color::Hex(0x101018));
    TiledGround ground;
    ground.def.tile = atlas.Find(map.ground[0]);
    for (size_t i = 1; i < map.ground.size(); ++i)
        ground.def.variants.push_back(atlas.Find(map.ground[i]));
    ground.def.variantChance = 0.3f;
    ground.def.randomFlip = false; // the tiles are lit from the top-left
    // The ground goes straight to the renderer before the batch is drawn, so every sprite lands on
    // top of it.
    ground.Draw(renderer.Sdl(), atlas, camera);
    SpriteBatch batch;
    // Lower on the screen means a higher order, drawn later and so in front: y 7.5 gives -750 and
    // y 2.5 gives -250.
    const auto order = [](float y) { return static_cast<int>(-y * 100); };
    // A wall with more wall below it shows only its top face.
    const std::string top = std::string(map.wall) + "_top";
    for (auto [i, j] : map.walls) {
        // A cell is covered when the list also holds the one directly below it: (16, 4) rests on
        // (16, 3) and shows its top, while (0, 5) stands over the gap at (0, 4) and shows its
        // front.
        const bool covered =
            std::find(map.walls.begin(), map.walls.end(), std::pair{i, j - 1}) != map.walls.end();
        // The sprite is centred in its cell but sorted by the cell's bottom edge. A wall in row 3
        // has order -300, so an actor at y 2.5 passes in front and one at y 4.5 behind.
        batch.Add(atlas.Find(covered ? top : map.wall), AffineTranslation({i + 0.5f, j + 0.5f}),
                  Color::White(), false, order(j + 0.0f));
    }
    for (const Placed& p : map.things) {
        const std::string name = p.look;
        // Things lying flat on the floor are recognised by name. A new flat look whose name
        // matches none of these would be sorted as if it stood upright.
        const bool decal = name.find("shadow") != std::string::npos ||
                           name.find("bones") != std::string::npos ||
                           name.find("flowers") != std::string::npos || name.rfind("gem", 0) == 0 ||
                           name.rfind("fx_", 0) == 0;
        // Decals drop far below every standing sprite yet keep a coarse order among themselves: y
        // 5.5 gives -100005.
        batch.Add(atlas.Find(p.look), AffineTranslation({p.x, p.y}), Color::White(), p.flip,
                  decal ? -100000 + order(p.y) / 100 : order(p.y));
    }
    batch.Draw(renderer.Sdl(), atlas, camera);
    renderer.SavePng((ArtDir() / map.file).string());
    // Puts the sheet size back, because DrawPage lays its cells out for kSheetW by kSheetH and
    // does not set the resolution itself.
    renderer.SetResolution(kSheetW, kSheetH);
}

// Characters with their ground shadow.
void AddActor(std::vector<Placed>& things, const char* look, float x, float y, bool flip = false,
              const char* shadow = "shadow") {
    // The shadow sits 0.42 units below the actor's centre, at its feet. DrawMap treats it as a
    // decal, so it stays under all actors, not just its own.
    things.push_back({shadow, x, y - 0.42f});
    things.push_back({look, x, y, flip});
}

// A hand-placed scene in the room's units. Each look name is resolved only when DrawMap runs, so
// renaming a look in the art means changing it here too.
MapPreview DungeonPreview() {
    MapPreview map{"map_dungeon.png",
                   {"dungeon_floor_0", "dungeon_floor_1", "dungeon_floor_2", "dungeon_floor_3"},
                   "dungeon_wall",
                   RoomWalls(),
                   {}};
    auto& t = map.things;
    // The torches keep clear of the gap at columns 9 and 10. At y 10.55 they sort in front of the
    // top wall, whose order is -1100.
    for (float x : {3.5f, 7.5f, 12.5f, 16.5f})
        t.push_back({"dungeon_torch", x, 10.55f});
    t.push_back({"dungeon_pillar", 4.5f, 7.2f});
    t.push_back({"dungeon_pillar", 15.5f, 7.2f});
    t.push_back({"dungeon_bones", 2.5f, 2.0f});
    t.push_back({"dungeon_bones", 18.0f, 9.0f});
    t.push_back({"dungeon_crate", 18.5f, 1.6f});
    t.push_back({"dungeon_crate", 17.6f, 1.3f});
    t.push_back({"dungeon_crate", 1.8f, 9.6f});
    // Only the first pair is spelled out; the list takes its element type from it.
    for (auto [x, y] : {std::pair{11.5f, 6.2f}, {8.6f, 4.4f}, {12.2f, 2.6f}, {6.2f, 6.6f}, {13.4f, 8.2f}})
        t.push_back({"gem_blue", x, y});
    t.push_back({"gem_green", 9.4f, 2.2f});
    t.push_back({"gem_red", 14.2f, 5.2f});
    t.push_back({"coin", 5.2f, 3.2f});
    t.push_back({"chest", 3.0f, 4.8f});
    AddActor(t, "hero_warrior_0", 10.0f, 5.6f, true);
    AddActor(t, "mob_skeleton_0", 13.2f, 6.4f);
    AddActor(t, "mob_skeleton_1", 14.6f, 4.6f);
    AddActor(t, "mob_archer_skeleton_0", 17.2f, 6.8f);
    AddActor(t, "mob_zombie_0", 6.6f, 8.2f, true);
    AddActor(t, "mob_zombie_1", 5.6f, 2.4f, true);
    AddActor(t, "mob_slime_0", 8.2f, 2.8f, true);
    AddActor(t, "mob_slime_1", 12.4f, 1.4f);
    AddActor(t, "mob_bat_0", 11.0f, 8.6f, false, "shadow_small");
    AddActor(t, "mob_bat_1", 7.6f, 9.2f, true, "shadow_small");
    AddActor(t, "mob_ghost_0", 2.6f, 6.8f, true);
    AddActor(t, "mob_eyeball_0", 16.2f, 9.3f);
    AddActor(t, "mob_bomber_0", 15.4f, 1.6f);
    t.push_back({"proj_slash", 11.2f, 5.6f});
    return map;
}

// Uses the same room and roughly the same crowd density as the dungeon, so the two pictures can be
// compared side by side.
MapPreview JunglePreview() {
    MapPreview map{"map_jungle.png",
                   {"jungle_grass_0", "jungle_grass_1", "jungle_grass_2", "jungle_grass_3"},
                   "jungle_wall",
                   RoomWalls(),
                   {}};
    auto& t = map.things;
    t.push_back({"jungle_tree", 4.0f, 6.6f});
    t.push_back({"jungle_tree", 17.4f, 7.8f});
    t.push_back({"jungle_tree", 12.2f, 9.2f, true});
    t.push_back({"jungle_rock", 7.6f, 2.2f});
    t.push_back({"jungle_rock", 18.6f, 4.2f});
    t.push_back({"jungle_bush", 2.4f, 2.6f});
    t.push_back({"jungle_bush", 9.0f, 9.4f});
    t.push_back({"jungle_bush", 14.6f, 1.4f});
    t.push_back({"jungle_log", 5.4f, 3.8f});
    t.push_back({"jungle_flowers", 11.2f, 3.8f});
    t.push_back({"jungle_flowers", 2.2f, 8.8f});
    t.push_back({"jungle_flowers", 16.2f, 5.6f});
    for (auto [x, y] : {std::pair{11.2f, 6.0f}, {8.4f, 4.8f}, {13.6f, 7.0f}, {6.6f, 8.0f}})
        t.push_back({"gem_blue", x, y});
    t.push_back({"gem_green", 9.6f, 2.8f});
    t.push_back({"food_meat", 15.2f, 3.0f});
    t.push_back({"item_magnet", 3.6f, 4.6f});
    AddActor(t, "hero_archer_0", 10.0f, 5.6f, true);
    AddActor(t, "mob_goblin_0", 13.0f, 5.8f);
    AddActor(t, "mob_goblin_1", 15.0f, 5.6f);
    AddActor(t, "mob_mage_goblin_0", 16.6f, 6.0f);
    AddActor(t, "mob_mushroom_0", 7.0f, 6.8f, true);
    AddActor(t, "mob_mushroom_1", 6.2f, 1.8f, true);
    AddActor(t, "mob_wolf_0", 12.4f, 2.2f);
    AddActor(t, "mob_spider_0", 8.4f, 7.6f, true);
    AddActor(t, "mob_spider_1", 3.0f, 9.6f, true);
    AddActor(t, "mob_board_0", 18.0f, 2.0f);
    AddActor(t, "mob_slime_0", 10.8f, 8.4f);
    t.push_back({"proj_arrow", 11.6f, 5.7f});
    return map;
}

TEST(ArtSheets, WritesContactSheetsAndMapPreviewsWhenAsked) {
    const char* flag = std::getenv("HB_WRITE_ART");
    // Skips unless the flag is exactly 1, so an ordinary test run leaves the pictures in the
    // source tree untouched.
    if (!flag || std::string(flag) != "1") GTEST_SKIP() << "set HB_WRITE_ART=1 to write docs/art";
    fs::create_directories(ArtDir());
    SheetWriter sheets;
    ASSERT_TRUE(sheets.ok);
    const char* only = std::getenv("HB_ART_ONLY");
    for (const content::ArtFamily& family : content::ArtByFamily()) {
        // HB_ART_ONLY limits the contact sheets to one family; both map previews are still drawn.
        if (only && family.name != only) continue;
        int scale = family.name == "bosses" ? 3 : family.name == "maps" ? 3 : 4;
        // HB_ART_SCALE overrides the scale of every family. Text that is not a number reads as 0
        // and is raised to 1.
        if (const char* zoom = std::getenv("HB_ART_SCALE")) scale = std::max(1, std::atoi(zoom));
        EXPECT_GT(sheets.WriteFamily(family, scale), 0) << family.name;
    }
    DrawMap(sheets, DungeonPreview());
    DrawMap(sheets, JunglePreview());
    EXPECT_TRUE(fs::exists(ArtDir() / "map_dungeon.png"));
    EXPECT_TRUE(fs::exists(ArtDir() / "map_jungle.png"));
}

} // namespace
