/*
 * Checks the registered art against what the game needs: names, sizes, opacity, page count and
 * animation frames. The name lists at the top are the reference, and the fixture registers all
 * looks into one atlas that its tests share. Most checks rasterize a look from its definition and
 * measure the pixels, so they need no window or renderer. Only the page check builds the atlas.
 * The last test needs no atlas and ties hero ids to the order of the hero list.
 */
#include "content/art/Art.h"

#include "engine/render/PixelArt.h"
#include "engine/render/TextureAtlas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

using engine::PixelArt;
using engine::PixelImage;

// The order matters: a hero's position here is the id that the HeroLook test passes in, so a new
// hero belongs at the index of its id.
const std::vector<std::string> kHeroes = {"hero_warrior", "hero_boomman",  "hero_archer",      "hero_rogue",
                                          "hero_mage",    "hero_arbelist", "hero_plaguedoctor"};
// Base names only. RequiredNames adds the _0 and _1 walk frames, so a mob listed here needs three
// looks.
const std::vector<std::string> kMobs = {"mob_bat",    "mob_slime",   "mob_skeleton",        "mob_zombie",
                                        "mob_ghost",  "mob_goblin",  "mob_mushroom",        "mob_wolf",
                                        "mob_spider", "mob_eyeball", "mob_archer_skeleton", "mob_mage_goblin",
                                        "mob_board",  "mob_bomber",  "mob_shield"};
const std::vector<std::string> kBosses = {"boss_death",      "boss_leaf",    "boss_vengeful", "boss_wedingo",
                                          "boss_goblinking", "boss_glutmon", "boss_pumpking", "boss_slimo"};
// Names used exactly as written, with no frames added. Numbered effects such as fx_tornado_0 are
// therefore listed frame by frame.
const std::vector<std::string> kSingles = {"proj_slash",         "proj_bomb",         "fx_explosion_0",
                                           "fx_explosion_1",     "fx_explosion_2",    "fx_explosion_3",
                                           "proj_arrow",         "proj_dagger",       "proj_bolt_red",
                                           "proj_bolt_blue",     "proj_bolt_yellow",  "proj_sword_ice",
                                           "proj_toxic_bottle",  "fx_toxic_cloud",    "proj_light_arrow",
                                           "proj_fire_slash",    "proj_shuriken",     "proj_skull",
                                           "proj_rain_star",     "proj_water_ball",   "fx_fire_ring",
                                           "fx_fire_shield",     "proj_molotov",      "fx_tornado_0",
                                           "fx_tornado_1",       "fx_ice_field",      "fx_wisp",
                                           "proj_electric_ball", "proj_ghost_sword",  "proj_bubble",
                                           "turret_circle",      "fx_statikk_bolt",   "fx_thunder_strike",
                                           "proj_spear",         "fx_hit_spark",      "fx_poison_bubble",
                                           "eproj_bullet",       "eproj_fireball",    "eproj_scythe",
                                           "eproj_leaf_root",    "eproj_boss_sword",  "eproj_acid",
                                           "fx_quake_zone",      "fx_warning_circle", "gem_blue",
                                           "gem_green",          "gem_red",           "coin",
                                           "gold_pile",          "food_meat",         "chest",
                                           "chest_open",         "item_bomb",         "item_freeze",
                                           "item_magnet",        "item_heart",        "item_revival",
                                           "item_feather",       "item_flower",       "item_gold_bag",
                                           "combo_orb",          "dungeon_floor_0",   "dungeon_floor_1",
                                           "dungeon_floor_2",    "dungeon_floor_3",   "dungeon_wall",
                                           "dungeon_pillar",     "dungeon_torch",     "dungeon_bones",
                                           "dungeon_crate",      "jungle_grass_0",    "jungle_grass_1",
                                           "jungle_grass_2",     "jungle_grass_3",    "jungle_wall",
                                           "jungle_tree",        "jungle_rock",       "jungle_bush",
                                           "jungle_flowers",     "jungle_log",        "ui_joystick_base",
                                           "ui_joystick_knob",   "ui_cursor",         "ui_icon_pause",
                                           "ui_icon_speed",      "icon_lightning",    "icon_light_arrow",
                                           "icon_fire_slash",    "icon_shuriken",     "icon_skull",
                                           "icon_ice_sword",     "icon_rain",         "icon_water",
                                           "icon_fire_shield",   "icon_molotov",      "icon_toxic",
                                           "icon_tornado",       "icon_ice_field",    "icon_wisp",
                                           "icon_electric_ball", "icon_ghost_sword",  "icon_bubble",
                                           "icon_statikk",       "icon_clone",        "icon_spear",
                                           "icon_damage",        "icon_speed",        "icon_health",
                                           "icon_armor",         "icon_luck",         "icon_magnet",
                                           "icon_crit",          "icon_cooldown"};
// Looks that must fill a whole tile. The two _top faces are listed only here, not in kSingles, so
// this list is also what requires them to exist.
const std::vector<std::string> kGroundTiles = {"dungeon_floor_0", "dungeon_floor_1",  "dungeon_floor_2",
                                               "dungeon_floor_3", "jungle_grass_0",   "jungle_grass_1",
                                               "jungle_grass_2",  "jungle_grass_3",   "dungeon_wall",
                                               "jungle_wall",     "dungeon_wall_top", "jungle_wall_top"};

// Expands the lists into full names: hero_mage gives hero_mage, hero_mage_0, hero_mage_1 and
// hero_mage_atk, while a mob or boss gives the same without _atk. That makes 28 hero, 45 mob and
// 24 boss names on top of the singles.
std::vector<std::string> RequiredNames() {
    std::vector<std::string> names = kSingles;
    for (const std::string& h : kHeroes)
        for (const char* suffix : {"", "_0", "_1", "_atk"})
            names.push_back(h + suffix);
    for (const auto* list : {&kMobs, &kBosses})
        for (const std::string& m : *list)
            for (const char* suffix : {"", "_0", "_1"})
                names.push_back(m + suffix);
    return names;
}

// One rasterised copy of every look, shared by the tests.
class ArtTest : public ::testing::Test {
  protected:
    // Runs once for the whole suite, not before each test, so registration is paid for once. Tests
    // must not add looks to the shared atlas, or the count check would depend on their order.
    static void SetUpTestSuite() {
        atlas = new engine::TextureAtlas();
        content::RegisterArt(*atlas);
    }
    static void TearDownTestSuite() {
        delete atlas;
        // Cleared so that a repeated run of the suite starts from null and not from a deleted
        // atlas.
        atlas = nullptr;
    }
    // Draws the look afresh on every call and returns it by value, so it works before the atlas
    // has been built.
    static PixelImage Image(const std::string& name) {
        return PixelArt::Rasterize(atlas->Def(atlas->Find(name)));
    }
    // Height (or width) in px of the box around the pixels more opaque than `alpha`.
    static int Extent(const PixelImage& img, bool vertical = true, float alpha = 0.5f) {
        // The start values lie outside any image, so the first matching pixel replaces both. If
        // none matches, hi stays below lo and the result is 0. Both ends count: rows 3 to 18 make
        // 16.
        int lo = 1 << 20, hi = -1;
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x)
                if (img.At(x, y).a > alpha)
                    lo = std::min(lo, vertical ? y : x), hi = std::max(hi, vertical ? y : x);
        return hi < lo ? 0 : hi - lo + 1;
    }
    static engine::TextureAtlas* atlas;
};
engine::TextureAtlas* ArtTest::atlas = nullptr;

TEST_F(ArtTest, EveryNameIsRegisteredOnceAndTheGameNamesAreThere) {
    const std::vector<std::string> names = content::ArtNames();
    const std::set<std::string> unique(names.begin(), names.end());
    // A set drops repeats, so the sizes differ as soon as one name appears twice.
    EXPECT_EQ(unique.size(), names.size()) << "a name registered twice replaces the first look";
    // Compares the atlas with the name list from the other side: a look registered without being
    // listed, or listed without being registered, upsets the sum.
    EXPECT_EQ(atlas->LookCount(), names.size() + 3) << "the atlas's three built-in looks plus ours";
    for (const std::string& name : RequiredNames())
        EXPECT_TRUE(unique.count(name)) << name << " is missing";
    // Adds up the looks of all families. A name left out of every family makes the total too
    // small, and one placed in two makes it too large.
    size_t grouped = 0;
    for (const content::ArtFamily& family : content::ArtByFamily())
        grouped += family.looks.size();
    EXPECT_EQ(grouped, names.size());
}

TEST_F(ArtTest, EveryLookDrawsSomethingAndTheAtlasFitsOnePage) {
    for (const std::string& name : content::ArtNames()) {
        const PixelImage img = Image(name);
        // Rejects an empty image and one of a single pixel.
        EXPECT_GT(img.width * img.height, 1) << name;
        // Uses a much lower threshold than the default 0.5, so faint looks such as shadows or
        // clouds still count as drawn.
        EXPECT_GT(Extent(img, true, 0.05f), 0) << name << " is fully transparent";
        // At 16 px per unit a 16 px tile covers exactly one world unit; any other value would draw
        // the look at a different scale from its neighbours.
        EXPECT_EQ(atlas->Def(atlas->Find(name)).pixelsPerUnit, 16.0f) << name;
    }
    // Page numbers exist only after packing, so this has to come before the checks below, and
    // there is no point going on if it fails.
    ASSERT_TRUE(atlas->Build());
    EXPECT_EQ(atlas->PageCount(), 1) << "every sprite should batch into one draw call";
    for (const std::string& name : content::ArtNames())
        EXPECT_EQ(atlas->Info(atlas->Find(name)).page, 0) << name;
}

TEST_F(ArtTest, GroundAndWallTilesAreWholeOpaqueUnits) {
    for (const std::string& name : kGroundTiles) {
        const PixelImage img = Image(name);
        EXPECT_EQ(img.width, 16) << name;
        EXPECT_EQ(img.height, 16) << name;
        // Collected over all pixels and checked once, so a tile with many holes gives one failure
        // instead of hundreds.
        bool opaque = true;
        for (const engine::Color& c : img.pixels)
            opaque = opaque && c.a >= 0.999f;
        EXPECT_TRUE(opaque) << name << " has holes the clear colour would show through";
    }
}

TEST_F(ArtTest, CharactersKeepTheirScale) {
    // Filled in by the hero loop and used for the boss limit at the end, so the heroes must be
    // measured first.
    int tallestHero = 0;
    for (const std::string& hero : kHeroes) {
        for (const char* suffix : {"", "_0", "_1", "_atk"}) {
            // Measures the drawn rows, not the image height, so transparent padding neither helps
            // nor hurts. Every frame is checked, the attack included, because a hero that changed
            // size mid-swing would be noticeable.
            const int rows = Extent(Image(hero + suffix));
            EXPECT_GE(rows, 12) << hero << suffix;
            EXPECT_LE(rows, 22) << hero << suffix << " (about one unit, outline included)";
            tallestHero = std::max(tallestHero, rows);
        }
    }
    // Only the height of the idle look is limited; a mob may be wider than this.
    for (const std::string& mob : kMobs)
        EXPECT_LE(Extent(Image(mob)), 26) << mob << " should not outgrow the heroes by much";
    for (const std::string& boss : kBosses) {
        const PixelImage img = Image(boss);
        // Takes the larger of height and width, so a broad, low boss passes too. With a tallest
        // hero of 18 rows, a boss needs at least 34 in one direction.
        EXPECT_GE(std::max(Extent(img), Extent(img, false)), tallestHero * 2 - 2)
            << boss << " should dwarf the hero";
    }
}

TEST_F(ArtTest, AnimationFramesDiffer) {
    std::vector<std::string> animated = kHeroes;
    animated.insert(animated.end(), kMobs.begin(), kMobs.end());
    animated.insert(animated.end(), kBosses.begin(), kBosses.end());
    // Has no base look, only its two frames. That works because the loop below asks for nothing
    // but _0 and _1.
    animated.push_back("fx_tornado");
    for (const std::string& name : animated) {
        const PixelImage a = Image(name + "_0"), b = Image(name + "_1");
        // Frames of different sizes already count as different. The size test also has to come
        // first, since std::equal would otherwise read past the end of a smaller second image.
        const bool same = a.width == b.width && a.height == b.height &&
                          std::equal(a.pixels.begin(), a.pixels.end(), b.pixels.begin());
        EXPECT_FALSE(same) << name << " walks with one frame";
    }
    for (const std::string& hero : kHeroes) {
        // The attack pose is compared with the base look, not with the walk frames, so it may
        // still match one of those.
        const PixelImage idle = Image(hero), attack = Image(hero + "_atk");
        EXPECT_FALSE(idle.width == attack.width && idle.height == attack.height &&
                     std::equal(idle.pixels.begin(), idle.pixels.end(), attack.pixels.begin()))
            << hero;
    }
}

// Ids 0 to 6 must follow the order of kHeroes. The set then shows that no two ids share a look,
// which would also catch a name repeated in the list itself.
TEST(HeroLook, NamesEveryClassAndFallsBackToTheWarrior) {
    std::set<std::string> seen;
    for (int id = 0; id < static_cast<int>(kHeroes.size()); ++id) {
        EXPECT_EQ(content::HeroLook(id), kHeroes[id]);
        seen.insert(content::HeroLook(id));
    }
    EXPECT_EQ(seen.size(), kHeroes.size());
    // The first id past the end and one below zero cover both edges of the valid range. Adding an
    // eighth hero makes 7 a real id, so this line has to move with the list.
    EXPECT_EQ(content::HeroLook(7), "hero_warrior");
    EXPECT_EQ(content::HeroLook(-1), "hero_warrior");
}

} // namespace
