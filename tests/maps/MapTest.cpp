// The two run maps: open ground where the game needs it, walls that stop bodies, few bodies, and a
// spawn grid that agrees with the layout it was built from.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "content/art/Art.h"
#include "content/maps/MapBuilder.h"
#include "content/maps/MapLayout.h"
#include "engine/core/Entity.h"
#include "engine/core/World.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxShape.h"
#include "engine/physics/CircleShape.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureAtlas.h"
#include "game/maps/MapGround.h"

namespace {

using content::MapDef;
using content::MapLayout;

// Runs every Maps test once per row of kMaps, so both maps obey the same rules. A test generates a
// MapLayout from the definition and compares it with what BuildMap puts into a World: wall and
// obstacle entities, the ground that answers IsOpen, and the treasure. Where physics or an atlas
// is used, it is registered as a service before BuildMap is called. The map's root comes back
// inactive, so tests that search by tag or tick the physics against the map activate it first. The
// last test stands outside the fixture and puts both maps into one world with a renderer.
struct MapCase {
    const char* name;
    // A function pointer rather than a reference, so the definition is fetched when a test asks
    // for it and not while kMaps is being initialised.
    const MapDef& (*def)();
    const char* rootName;
};

const MapCase kMaps[] = {{"dungeon", content::DungeonMap, "Map1"}, {"jungle", content::JungleMap, "Map2"}};

class Maps : public ::testing::TestWithParam<MapCase> {
  protected:
    const MapDef& Def() const { return GetParam().def(); }
};

TEST_P(Maps, StartAndTheOpenRowAreFreeAndTheArenaIsLargeAndWalled) {
    const MapLayout layout = content::GenerateLayout(Def());
    EXPECT_GE(layout.Width(), 100);
    // A cell is named by its lower corner, so a width of 100 runs from -50 to 49: the sum is -1,
    // and the middle of the map falls on world coordinate 0.
    EXPECT_EQ(layout.MinX() + layout.MaxX(), -1) << "centred on the origin";
    for (int x = layout.MinX(); x <= layout.MaxX(); ++x) {
        EXPECT_EQ(layout.At(x, layout.MinY()), '#');
        EXPECT_EQ(layout.At(x, layout.MaxY()), '#');
    }
    for (int y = layout.MinY(); y <= layout.MaxY(); ++y) {
        EXPECT_EQ(layout.At(layout.MinX(), y), '#');
        EXPECT_EQ(layout.At(layout.MaxX(), y), '#');
    }

    engine::World world;
    content::MapBuild map = content::BuildMap(world, Def());
    const game::MapGround& ground = *map.ground;
    // These 100 columns must all lie inside the border. A map exactly 100 wide passes the width
    // check above but fails here, because column -50 would be its wall.
    for (int x = -50; x <= 49; ++x) {
        EXPECT_TRUE(ground.IsOpen({static_cast<float>(x), 10.0f}, 0.9f)) << "row y=10 at x=" << x;
        EXPECT_FALSE(MapLayout::Blocks(Def(), layout.At(x, 10))) << x;
    }
    EXPECT_TRUE(ground.IsOpen({0, 0}, 5.0f)) << "the hero's start";
}

TEST_P(Maps, RootIsInactiveAndWallsAreTaggedCollidersOnFewBodies) {
    engine::World world;
    engine::PhysicsWorld physics;
    world.AddSystem(&physics);
    world.SetService(&physics);
    content::MapBuild map = content::BuildMap(world, Def());
    ASSERT_TRUE(map.root);
    EXPECT_EQ(map.root->name, GetParam().rootName);
    EXPECT_FALSE(map.root->IsSelfActive());
    // The search skips inactive objects. The same tag is counted again after activation below,
    // which shows that the walls were there all along and merely hidden.
    EXPECT_EQ(world.FindByTag("Wall"), nullptr) << "nothing of an inactive map is found";
    EXPECT_FALSE(map.walls.empty());
    EXPECT_FALSE(map.obstacles.empty());
    EXPECT_LT(map.walls.size(), 400u) << "wall cells are merged into runs";
    for (const auto& w : map.walls) {
        EXPECT_TRUE(w->HasTag("Wall"));
        EXPECT_NE(w->Get<engine::BoxShape>(), nullptr);
    }
    for (const auto& o : map.obstacles) {
        EXPECT_TRUE(o->HasTag("Wall"));
        // Obstacles may carry a box or a circle, so the common base is asked for; walls have to be
        // boxes.
        EXPECT_NE(o->Get<engine::Shape>(), nullptr);
    }

    map.root->Activate(true);
    world.Tick(0.02f);
    EXPECT_LE(physics.BodyCount(), 2) << "every wall and obstacle rides on the map's static bodies";
    std::vector<engine::Entity*> tagged;
    world.FindAllByTag("Wall", tagged);
    EXPECT_EQ(tagged.size(), map.walls.size() + map.obstacles.size());
}

// Every blocked cell is covered by exactly one wall box or obstacle, and the grid says the same.
TEST_P(Maps, CollidersAndTheSpawnGridMatchTheLayoutCellForCell) {
    const MapLayout layout = content::GenerateLayout(Def());
    engine::World world;
    engine::TextureAtlas atlas; // tall looks stand low in their cells; colliders must stay on the cell
    content::RegisterArt(atlas);
    world.SetService(&atlas);
    content::MapBuild map = content::BuildMap(world, Def());
    const game::MapGround& ground = *map.ground;
    // One counter per cell, row by row from the lowest corner. With MinX at -50 and a width of
    // 100, the cell one step right and one row up from that corner has index 1 * 100 + 1 = 101.
    std::vector<int> cover(static_cast<size_t>(layout.Width() * layout.Height()), 0);
    // Adds one to each cell a rectangle covers. The 0.01 inset keeps an edge that lies on a cell
    // border from claiming the neighbour: a box centred on 2 and 4 wide starts at floor(0.01) = 0
    // and stops below 3.99, which gives cells 0 to 3. Cells outside the layout are skipped, since
    // their index would not fit the vector.
    auto mark = [&](float cx, float cy, float w, float h) {
        for (int y = static_cast<int>(std::floor(cy - h / 2 + 0.01f)); y < cy + h / 2 - 0.01f; ++y)
            for (int x = static_cast<int>(std::floor(cx - w / 2 + 0.01f)); x < cx + w / 2 - 0.01f; ++x)
                if (layout.Contains(x, y))
                    ++cover[(y - layout.MinY()) * layout.Width() + (x - layout.MinX())];
    };
    for (const auto& w : map.walls) {
        const engine::Vec3 p = w->transform.Position();
        const engine::Vec2 s = w->Get<engine::BoxShape>()->size;
        mark(p.x, p.y, s.x, s.y);
    }
    for (const auto& o : map.obstacles) {
        const engine::Shape* c = o->Get<engine::Shape>();
        // The offset has to be added here: with a tall look the entity stands lower than its cell,
        // and only the collider's own centre can be compared with the grid.
        const engine::Vec2 centre = o->transform.Position().xy() + c->offset;
        const engine::ShapeGeometry g = c->Geometry();
        // A circle is measured by its bounding square, so a radius of 0.4 counts as 0.8 by 0.8 and
        // stays within one cell.
        const engine::Vec2 size =
            g.shape == engine::ShapeForm::Box ? g.size : engine::Vec2{2 * g.radius, 2 * g.radius};
        // The size needs its own check because mark would not notice a vanished collider: with no
        // width at 5.5 it still starts at floor(5.51) = 5, and 5 is below 5.49, so cell 5 gets its
        // count.
        EXPECT_TRUE(size.x > 0.3f && size.y > 0.3f) << o->name;
        mark(centre.x, centre.y, size.x, size.y);
    }
    int mismatches = 0;
    for (int y = layout.MinY(); y <= layout.MaxY(); ++y) {
        for (int x = layout.MinX(); x <= layout.MaxX(); ++x) {
            const bool blocked = MapLayout::Blocks(Def(), layout.At(x, y));
            const int n = cover[(y - layout.MinY()) * layout.Width() + (x - layout.MinX())];
            const bool open = ground.IsOpen({x + 0.5f, y + 0.5f});
            // A blocked cell needs a count of exactly 1, so two overlapping colliders fail as
            // surely as a missing one. Mismatches are summed, so one broken rule gives a single
            // failure and not one per cell.
            if (n != (blocked ? 1 : 0) || open == blocked) ++mismatches;
        }
    }
    EXPECT_EQ(mismatches, 0);
    EXPECT_FALSE(ground.IsOpen({-1000, 0})) << "outside the arena";
}

TEST_P(Maps, EveryOpenCellIsReachableFromTheStartAndTheLayoutIsStable) {
    const MapLayout layout = content::GenerateLayout(Def());
    // BuildMap is given only the definition and works out its layout from that. Comparing its
    // result with a layout generated in a test makes sense only if the same definition gives the
    // same cells each time.
    EXPECT_EQ(layout.ToText(), content::GenerateLayout(Def()).ToText());
    const int w = layout.Width(), h = layout.Height();
    std::vector<char> seen(static_cast<size_t>(w * h), 0);
    auto index = [&](int x, int y) { return (y - layout.MinY()) * w + (x - layout.MinX()); };
    // Used as a stack. The order of visits does not matter, because only the number of cells
    // reached is compared.
    std::vector<std::pair<int, int>> todo{{0, 0}};
    seen[index(0, 0)] = 1;
    int reached = 1;
    while (!todo.empty()) {
        auto [x, y] = todo.back();
        todo.pop_back();
        // Only the four side neighbours count as steps, so a diagonal gap between two blocked
        // cells is no passage.
        for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            const int nx = x + dx, ny = y + dy;
            // Contains has to be asked first, as index would point outside seen for a cell beyond
            // the border.
            if (!layout.Contains(nx, ny) || seen[index(nx, ny)] ||
                MapLayout::Blocks(Def(), layout.At(nx, ny)))
                continue;
            // Marked when pushed and not when popped, so a cell enters the stack once and reached
            // counts it once.
            seen[index(nx, ny)] = 1;
            ++reached;
            todo.emplace_back(nx, ny);
        }
    }
    int open = 0;
    for (int y = layout.MinY(); y <= layout.MaxY(); ++y)
        for (int x = layout.MinX(); x <= layout.MaxX(); ++x)
            open += !MapLayout::Blocks(Def(), layout.At(x, y));
    // Fewer cells reached than open would mean a pocket sealed off from the start.
    EXPECT_EQ(reached, open) << layout.ToText();
    EXPECT_GT(open, w * h / 2) << "mostly walkable";
}

// A crowd that walks straight at the hero must slide round whatever stands in its way: inside the
// wall ring every obstacle is round and stands alone, so that no two make a pocket that holds it.
TEST_P(Maps, ObstaclesInsideTheWallRingAreRoundAndStandAlone) {
    const MapLayout layout = content::GenerateLayout(Def());
    // Ring cells answer false, so the outer wall itself does not count as a neighbour of an
    // obstacle standing near it.
    auto interiorBlock = [&](int x, int y) {
        const bool ring =
            x == layout.MinX() || x == layout.MaxX() || y == layout.MinY() || y == layout.MaxY();
        return !ring && MapLayout::Blocks(Def(), layout.At(x, y));
    };
    int lonely = 0;
    for (int y = layout.MinY(); y <= layout.MaxY(); ++y)
        for (int x = layout.MinX(); x <= layout.MaxX(); ++x) {
            if (!interiorBlock(x, y)) continue;
            // A blocking cell with no prop behind it is plain wall. The assertion leaves the test
            // there, before prop is read.
            const content::PropDef* prop = Def().Prop(layout.At(x, y));
            ASSERT_NE(prop, nullptr) << "a wall cell inside the ring at " << x << ", " << y << "\n"
                                     << layout.ToText();
            EXPECT_GT(prop->colliderRadius, 0.0f) << prop->look << " has corners";
            bool crowded = false;
            // Scans the 5 by 5 block round the cell, so two obstacles must be at least three cells
            // apart in x or in y. With one at (10, 10), another at (12, 11) fails and one at (13,
            // 10) passes.
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx)
                    if ((dx || dy) && interiorBlock(x + dx, y + dy)) crowded = true;
            EXPECT_FALSE(crowded) << "obstacles too close at " << x << ", " << y;
            ++lonely;
        }
    EXPECT_GT(lonely, 100) << "the maps still have things to walk round";
}

// A body shoved along each axis from the start stops against whatever it meets, never inside it.
TEST_P(Maps, ABodyRunningIntoWallsStopsOutsideThem) {
    engine::World world;
    engine::PhysicsWorld physics;
    world.AddSystem(&physics);
    world.SetService(&physics);
    content::MapBuild map = content::BuildMap(world, Def());
    map.root->Activate(true);
    const engine::Vec2 dirs[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {0.7f, 0.7f}};
    for (engine::Vec2 dir : dirs) {
        engine::Entity* runner = world.CreateObject("Runner");
        auto* rb = runner->Add<engine::Body>();
        rb->gravityScale = 0;
        rb->freezeRotation = true;
        runner->Add<engine::CircleShape>()->radius = 0.4f;
        // 400 ticks of 0.02 at speed 20 would carry the body 160 units if nothing stood in its
        // way. The velocity is set anew before each tick because a collision takes it away.
        for (int i = 0; i < 400; ++i) {
            rb->SetVelocity(dir * 20.0f);
            world.Tick(0.02f);
        }
        const engine::Vec2 p = runner->transform.Position().xy();
        // Round obstacles leave their cells' corners open: the body may stand there, never in them.
        EXPECT_TRUE(map.ground->IsOpen(p, 0.0f)) << "ended at " << p.x << ", " << p.y;
        std::vector<engine::Shape*> touching;
        // The probe is 0.1 smaller than the body's radius of 0.4, so resting against a wall is no
        // overlap, while sinking in by more than that is. The tag check below ignores shapes that
        // are not walls.
        physics.OverlapCircle(p, 0.3f, touching, engine::PhysicsLayers::kAll, false);
        for (const engine::Shape* s : touching)
            EXPECT_FALSE(s->entity().HasTag("Wall"))
                << "inside " << s->entity().name << " at " << p.x << ", " << p.y;
        EXPECT_GT(p.Length(), 6.0f) << "got past the start clearing";
        // The next runner is created at the same place, so this one is removed and a tick run
        // first.
        world.Destroy(runner);
        world.Tick(0.02f);
    }
}

TEST_P(Maps, TreasureLiesOnOpenGroundRoundTheStartOnceTheMapIsShown) {
    engine::World world;
    content::MapBuild bare = content::BuildMap(world, Def());
    content::PlaceTreasure(world, Def(), bare);
    bare.root->Activate(true);
    std::vector<engine::Entity*> piles;
    world.FindAllByTag("Item", piles);
    EXPECT_TRUE(piles.empty()) << "no pile template, no treasure";
    bare.root->Activate(false);

    // The tag is put on the template so that the piles made from it carry it. The template must
    // not turn up in searches itself, or the empty check below would fail.
    world.CreateTemplate(Def().treasure.item)->SetTag("Item");
    content::MapBuild map = content::BuildMap(world, Def());
    content::PlaceTreasure(world, Def(), map);
    world.FindAllByTag("Item", piles);
    EXPECT_TRUE(piles.empty()) << "the treasure waits under the hidden map";
    map.root->Activate(true);
    world.FindAllByTag("Item", piles);
    ASSERT_EQ(piles.size(), static_cast<size_t>(Def().treasure.count));
    for (engine::Entity* pile : piles) {
        const engine::Vec2 at = pile->transform.Position().xy();
        // A pile may lie farther out than the treasure radius but not nearer; 0.01 allows for
        // rounding.
        EXPECT_GE(at.Length(), Def().treasure.radius - 0.01f);
        EXPECT_LT(at.Length(), 12.0f) << "on the first screen";
        EXPECT_TRUE(map.ground->IsOpen(at, 0.6f)) << at.x << "," << at.y;
    }
}

// The last argument names each instance after its row, as in BothMaps/Maps.(test)/dungeon.
// GoogleTest accepts only letters, digits and underscores there, and the names must differ.
INSTANTIATE_TEST_SUITE_P(BothMaps, Maps, ::testing::ValuesIn(kMaps),
                         [](const ::testing::TestParamInfo<MapCase>& info) { return info.param.name; });

// The shown map owns the ground; switching maps over never leaves the scene without one.
TEST(MapGround, TheShownMapPutsUpItsGroundAndTakesItDownWhenHidden) {
    // Lets SDL open without a display. The final 0 keeps a driver already set in the environment,
    // and the call must come before the renderer opens.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    engine::World world;
    engine::TextureAtlas atlas;
    content::RegisterArt(atlas);
    world.SetService(&atlas);
    engine::Renderer renderer;
    engine::RendererConfig config;
    config.offscreen = true;
    config.width = 160;
    config.height = 90;
    ASSERT_TRUE(renderer.Open(config));
    engine::RenderSystem render(&renderer, atlas);
    render.autoRender = false;
    render.Attach(world);
    // Draws a fresh frame before reading the count, since activating a map does not by itself
    // change the statistics of the last frame.
    auto groundDrawn = [&] {
        render.DrawFrame();
        return render.Stats().groundDrawCalls > 0;
    };
    content::MapBuild dungeon = content::BuildMap(world, content::DungeonMap());
    content::MapBuild jungle = content::BuildMap(world, content::JungleMap());
    EXPECT_FALSE(groundDrawn()) << "both maps start hidden";
    dungeon.root->Activate(true);
    EXPECT_TRUE(groundDrawn());
    // The order matters: the jungle puts up its ground while the dungeon's is still there, so
    // hiding the dungeon must take down only its own and leave the newer one.
    jungle.root->Activate(true);
    dungeon.root->Activate(false);
    EXPECT_TRUE(groundDrawn()) << "the jungle's ground stays up";
    jungle.root->Activate(false);
    EXPECT_FALSE(groundDrawn());
    // The world was declared first and is therefore destroyed last, after the render system,
    // renderer and atlas. Removing the objects now lets them go while those still exist.
    world.DestroyAllObjects();
}

} // namespace
