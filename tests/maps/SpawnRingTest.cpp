// The spawn ring around the hero: enough points, out of view, and never a usable point in a wall or
// outside the arena however the hero hugs the edges.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "content/maps/MapBuilder.h"
#include "engine/core/Entity.h"
#include "engine/core/World.h"
#include "game/maps/MapGround.h"
#include "game/spawning/SpawnRing.h"

namespace {

using engine::Entity;
using engine::Ref;
using engine::Vec2;

// Checks the spawn ring in a running world. RingFixture creates the hero, builds and activates one
// map and ticks once; a test then moves the hero, ticks again and reads the points. The tick in
// between is needed because the ring places its points round the hero as the world runs.
struct RingFixture {
    engine::World world;
    content::MapBuild map;
    Entity* hero = nullptr;

    explicit RingFixture(const content::MapDef& def) {
        // The hero gets its tag before the map exists, because the ring finds its target by that
        // tag.
        hero = world.CreateObject("Character");
        hero->SetTag("Player");
        map = content::BuildMap(world, def);
        map.root->Activate(true);
        world.Tick(0.02f);
    }
    game::SpawnRing& Ring() { return *map.spawnRing; }
};

// Walks the hero round the inside of the wall ring and through the middle, checking every frame.
TEST(SpawnRing, UsablePointsStayOpenInsideTheArenaAlongTheEdges) {
    for (const content::MapDef* def : {&content::DungeonMap(), &content::JungleMap()}) {
        RingFixture f(*def);
        game::SpawnRing& ring = f.Ring();
        ASSERT_GE(ring.Points().size(), 12u);
        EXPECT_EQ(ring.target.Get(), f.hero) << "found by its tag";
        const float hx = def->width / 2.0f - 2.0f, hy = def->height / 2.0f - 2.0f;
        std::vector<Vec2> path;
        // Each step adds a point on both opposite edges, so consecutive frames put the hero on the
        // far side of the arena and the ring has to place its points afresh.
        for (float x = -hx; x <= hx; x += 1.5f)
            path.push_back({x, hy}), path.push_back({x, -hy});
        for (float y = -hy; y <= hy; y += 1.5f)
            path.push_back({hx, y}), path.push_back({-hx, y});
        // A shallow slanted line through the centre, for the obstacles in the interior.
        for (float x = -hx; x <= hx; x += 3.0f)
            path.push_back({x, 0.3f * x});
        int usable = 0, frames = 0;
        std::vector<Ref<Entity>> valid;
        for (Vec2 p : path) {
            f.hero->transform.SetPosition({p.x, p.y, 0});
            f.world.Tick(0.02f);
            ++frames;
            valid.clear();
            usable += ring.ValidPoints(valid);
            for (const Ref<Entity>& point : valid) {
                const Vec2 q = point->transform.Position().xy();
                ASSERT_TRUE(f.map.ground->IsOpen(q, ring.clearance))
                    << def->title << " hero at " << p.x << "," << p.y << " point at " << q.x << "," << q.y;
                EXPECT_TRUE(point->IsSelfActive());
            }
            // The active flag of a point's entity must mirror IsValid, for refused points as well
            // as usable ones.
            for (size_t i = 0; i < ring.Points().size(); ++i)
                EXPECT_EQ(ring.Points()[i]->IsSelfActive(), ring.IsValid(static_cast<int>(i)));
        }
        // The bound is an average: more than four usable points per frame over the whole walk.
        EXPECT_GT(usable, frames * 4) << def->title << ": even in a corner some points remain";
    }
}

TEST(SpawnRing, OpenPointsSitOnTheRingAndBlockedOnesSlideAlongTheirRay) {
    RingFixture f(content::JungleMap());
    game::SpawnRing& ring = f.Ring();
    const float hx = content::JungleMap().width / 2.0f - 3.0f;
    f.hero->transform.SetPosition({hx, 0, 0});
    f.world.Tick(0.02f);
    const Vec2 hero{hx, 0};
    const size_t n = ring.Points().size();
    for (size_t i = 0; i < n; ++i) {
        if (!ring.IsValid(static_cast<int>(i))) continue;
        const Vec2 q = ring.Points()[i]->transform.Position().xy();
        const Vec2 d = q - hero;
        const float angle = 2.0f * 3.14159265f * static_cast<float>(i) / static_cast<float>(n);
        // The cross product of d with the ray's unit direction is the distance from the ray's
        // line. At angle 0, d = (5, 0) gives 0 and d = (5, 1) gives -1.
        EXPECT_NEAR(d.x * std::sin(angle) - d.y * std::cos(angle), 0.0f, 1e-3f) << "on its own ray " << i;
        EXPECT_GE(d.Length(), ring.minRadius - 1e-3f);
        EXPECT_LE(d.Length(), ring.maxRadius + 1e-3f);
        // Works out the spot the point would take by default. If that is open, the point must not
        // have moved; otherwise any distance between minRadius and maxRadius will do.
        if (f.map.ground->IsOpen(hero + Vec2{std::cos(angle), std::sin(angle)} * ring.radius,
                                 ring.clearance)) {
            EXPECT_NEAR(d.Length(), ring.radius, 1e-3f) << "an open ring spot is kept " << i;
        }
    }
    // Point 0 lies at angle 0, due east, and the hero stands only three units from that edge.
    EXPECT_FALSE(ring.IsValid(0)) << "straight through the east wall there is no open spot in reach";
}

} // namespace
