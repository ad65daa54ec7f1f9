// Trails, particles and the tiled ground.
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/TiledGround.h"
#include "engine/render/Trail.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace engine {
namespace {

// Half the view height is `size` units, so 200 px with size 5 gives 20 px a unit.
Camera2D SquareCamera(int px, float size) {
    Camera2D cam;
    cam.orthographicSize = size;
    cam.viewportWidth = cam.viewportHeight = px;
    return cam;
}

// Widest distance between the two edge vertices of a trail's strip, in px.
float MaxStripWidth(const std::vector<ScreenVertex>& v) {
    float widest = 0;
    // Vertices 2k and 2k + 1 are the two edges at one trail point. Writing the bound as i + 1 <
    // size also copes with an empty list, where size() - 1 would wrap around.
    for (size_t i = 0; i + 1 < v.size(); i += 2) {
        const float dx = v[i].position.x - v[i + 1].position.x, dy = v[i].position.y - v[i + 1].position.y;
        widest = std::max(widest, std::sqrt(dx * dx + dy * dy));
    }
    return widest;
}

// The times are multiples of 1/16, which floats hold exactly, so the checks at the very edge of
// the lifetime do not depend on rounding.
TEST(Trail, KeepsRecentPointsAndForgetsOldOnes) {
    Trail trail;
    trail.style.time = 0.5f;
    trail.style.minVertexDistance = 0.1f;
    for (int i = 0; i <= 8; ++i)
        trail.Update({i * 0.2f, 0}, i * 0.125f);
    // At t = 1.0 the limit is 1.0 - 0.5 = 0.5, and the point of exactly that age still counts:
    // 0.5, 0.625, 0.75, 0.875 and 1.0.
    EXPECT_EQ(trail.PointCount(), 5u) << "points from t = 0.5 .. 1.0";
    // A move of 0.01 is below the minimum of 0.1, while the limit rises to 0.5625 and drops the
    // point from 0.5.
    trail.Update({1.6f + 0.01f, 0}, 1.0625f);
    EXPECT_EQ(trail.PointCount(), 4u) << "a tiny move adds no point, time still expires one";
    trail.emitting = false;
    // The long jump would add a point if the trail were emitting. The limit is now 0.75, which
    // leaves 0.75, 0.875 and 1.0.
    trail.Update({5, 0}, 1.25f);
    EXPECT_EQ(trail.PointCount(), 3u);
    trail.Update({6, 0}, 3.0f);
    EXPECT_EQ(trail.PointCount(), 0u) << "a stopped trail fades out completely";
    trail.emitting = true;
    trail.Update({0, 0}, 3.125f);
    trail.Update({1, 0}, 3.25f);
    EXPECT_EQ(trail.PointCount(), 2u);
    trail.Clear();
    EXPECT_EQ(trail.PointCount(), 0u);
}

TEST(Trail, GeometryWidensWithMultiplierAndFadesToTheTail) {
    const Camera2D cam = SquareCamera(200, 5);
    Trail trail;
    trail.style.startWidth = 0.5f;
    trail.style.endWidth = 0.0f;
    trail.style.startColor = Color(1, 1, 1, 1);
    trail.style.endColor = Color(1, 1, 1, 0);
    for (int i = 0; i < 8; ++i)
        trail.Update({i * 0.25f, 0}, i * 0.02f);
    std::vector<ScreenVertex> v;
    std::vector<int> idx;
    trail.AppendGeometry(cam, 0.14f, v, idx);
    // Two vertices for each of the 8 points, and two triangles, six indices, for each of the 7
    // gaps between them.
    ASSERT_EQ(v.size(), 16u);
    EXPECT_EQ(idx.size(), 7u * 6);
    // The head is the widest place: 0.5 units at 20 px a unit is 10 px.
    EXPECT_NEAR(MaxStripWidth(v), 0.5f * cam.PixelsPerUnit(), 0.5f);
    EXPECT_GT(v.back().color.a, v.front().color.a) << "the head is opaque, the tail faded";
    trail.widthMultiplier = 4;
    std::vector<ScreenVertex> wide;
    // Geometry is appended, so the old indices have to go before they are paired with the new
    // vertex list.
    idx.clear();
    trail.AppendGeometry(cam, 0.14f, wide, idx);
    // Four times 10 px is about 40 px, from the same points; the multiplier applies when the
    // geometry is made, not when points are recorded.
    EXPECT_NEAR(MaxStripWidth(wide), 4 * MaxStripWidth(v), 1.0f);
    for (int i : idx)
        EXPECT_LT(i, static_cast<int>(wide.size()));
}

TEST(Particles, BurstsMoveFadeAndExpire) {
    TextureAtlas atlas;
    ASSERT_TRUE(atlas.Build());
    // Room for 50 particles, with a fixed seed of 7, so the random lifetimes repeat from run to
    // run.
    ParticleSystem particles(50, 7);
    ParticleBurst burst;
    burst.count = 80;
    burst.position = {10, -5};
    burst.speedMin = burst.speedMax = 2;
    burst.lifeMin = 0.5f;
    burst.lifeMax = 1.0f;
    burst.drag = 0;
    particles.Emit(burst);
    EXPECT_EQ(particles.AliveCount(), 50u) << "capacity caps a burst";
    // An age of 0.25 is below the shortest life of 0.5, so the 50 particles must still be there to
    // draw.
    particles.Update(0.25f);
    SpriteBatch batch;
    particles.Draw(batch, atlas, 2);
    ASSERT_EQ(batch.Size(), 50u);
    // At age 0.75 the lives between 0.5 and 1.0 have partly run out; at 1.25, after the next
    // update, none can be left.
    particles.Update(0.5f);
    EXPECT_LT(particles.AliveCount(), 50u);
    particles.Update(0.5f);
    EXPECT_EQ(particles.AliveCount(), 0u);
}

TEST(Particles, SameSeedSameBurst) {
    // Builds a fresh atlas, system and batch for each call, so the seed is the one thing that
    // differs between runs.
    const auto positionsAfter = [](std::uint32_t seed) {
        TextureAtlas atlas;
        atlas.Build();
        ParticleSystem particles(16, seed);
        ParticleBurst burst;
        burst.count = 16;
        particles.Emit(burst);
        particles.Update(0.1f);
        SpriteBatch batch;
        particles.Draw(batch, atlas, 0);
        Camera2D cam = SquareCamera(100, 5);
        batch.Build(atlas, cam);
        std::vector<float> xs;
        // Four corners for each visible quad; their screen x positions stand in for the particle
        // positions.
        for (size_t i = 0; i < batch.VisibleCount() * 4; ++i)
            xs.push_back(batch.Vertices()[i].position.x);
        return xs;
    };
    EXPECT_EQ(positionsAfter(3), positionsAfter(3));
    EXPECT_NE(positionsAfter(3), positionsAfter(4));
}

TEST(TiledGround, VariantsAreDeterministicAndNearTheirShare) {
    TiledGround ground;
    ground.def.tile = 10;
    ground.def.variants = {11, 12};
    ground.def.variantChance = 0.2f;
    ground.def.seed = 99;
    int variants = 0;
    std::set<LookId> seen;
    // Starts at -50 so that negative tile coordinates are covered too; the square holds 10,000
    // tiles.
    for (int y = -50; y < 50; ++y) {
        for (int x = -50; x < 50; ++x) {
            const LookId look = ground.LookAt(x, y);
            EXPECT_EQ(look, ground.LookAt(x, y));
            variants += look != 10;
            seen.insert(look);
        }
    }
    // Allows 1,800 to 2,200 variant tiles around the expected 2,000.
    EXPECT_NEAR(variants / 10000.0, 0.2, 0.02);
    EXPECT_EQ(seen.size(), 3u);
    TiledGround other = ground;
    other.def.seed = 100;
    int same = 0;
    for (int x = 0; x < 400; ++x)
        same += other.LookAt(x, 0) == ground.LookAt(x, 0);
    // Unrelated patterns also agree often, since about 0.8 * 0.8 = 64% of the tiles are plain in
    // both. The limit rules out a pattern that barely changes.
    EXPECT_LT(same, 390) << "the seed changes the pattern";
}

TEST(TiledGround, CoversTheViewWithoutSeams) {
    TextureAtlas atlas;
    LookDef tile;
    tile.name = "tile";
    tile.width = tile.height = 16;
    tile.shapes = {Figure::RoundedRect({0, 0, 16, 16}, 0, Color(1, 0, 0, 1))};
    const LookId id = atlas.Register(tile);
    Renderer renderer;
    RendererConfig config;
    config.offscreen = true;
    config.width = 173;
    config.height = 131;
    ASSERT_TRUE(renderer.Open(config));
    renderer.AttachAtlas(&atlas);
    Camera2D cam;
    cam.viewportWidth = 173;
    cam.viewportHeight = 131;
    // The odd numbers are on purpose: 131 / (2 * 3.37) is about 19.4 px a unit, so a 0.73 tile
    // spans about 14.2 px and its edges fall between pixels.
    cam.orthographicSize = 3.37f;
    cam.position = {0.31f, -7.77f};
    TiledGround ground;
    ground.def.tile = id;
    ground.def.tileSize = 0.73f;
    // Blue behind pure red tiles makes a gap show up in the blue channel, the low byte tested
    // below.
    renderer.BeginFrame(Color(0, 0, 1, 1));
    EXPECT_EQ(ground.Draw(renderer.Sdl(), atlas, cam), 1);
    SDL_Surface* frame = renderer.ReadPixels();
    ASSERT_NE(frame, nullptr);
    int gaps = 0;
    const Uint32* px = static_cast<const Uint32*>(frame->pixels);
    for (int i = 0; i < frame->w * frame->h; ++i)
        gaps += (px[i] & 0xFF) != 0;
    EXPECT_EQ(gaps, 0) << "background shows between tiles";
    SDL_FreeSurface(frame);
    // The renderer holds a pointer to this local atlas, so it is taken back before both go out of
    // scope.
    renderer.AttachAtlas(nullptr);
}

} // namespace
} // namespace engine
