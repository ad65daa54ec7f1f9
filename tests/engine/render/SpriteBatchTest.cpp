/*
 * Checks how queued sprites become draw calls. Add and AddScreenQuad queue items, Build drops what
 * cannot be seen, sorts the rest and lays out four vertices per quad, and Submit makes the calls
 * that Build counted. Most tests therefore need no renderer and read the vertices straight after
 * Build. A new call is needed wherever the texture page changes in sorted order, so the fixture
 * puts its two looks on different pages to make those changes countable.
 */
#include "engine/render/SpriteBatch.h"
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// Two looks forced onto different pages by a tiny page size.
class SpriteBatchTest : public ::testing::Test {
  protected:
    // Two 24 pixel squares need 48 pixels side by side, more than a 32 pixel page has, so each
    // gets its own page. The check on the pages guards the call counts expected in the tests,
    // which would be wrong if both looks shared one.
    void SetUp() override {
        lookA = atlas.Register(Square("a", 24));
        lookB = atlas.Register(Square("b", 24));
        ASSERT_TRUE(atlas.Build());
        ASSERT_NE(atlas.Info(lookA).page, atlas.Info(lookB).page);
        camera.orthographicSize = 10;
        camera.viewportWidth = 400;
        camera.viewportHeight = 400;
    }

    // Pixels per unit equal the side, so the look is exactly one world unit wide and high whatever
    // its pixel size.
    static LookDef Square(const std::string& name, int side) {
        LookDef def;
        def.name = name;
        def.width = def.height = side;
        def.pixelsPerUnit = static_cast<float>(side);
        def.shapes = {Figure::RoundedRect({0, 0, static_cast<float>(side), static_cast<float>(side)}, 0,
                                          Color::White())};
        return def;
    }

    static Affine2D At(float x, float y) { return AffineTranslation({x, y}); }

    // An offscreen renderer the size of the camera's view, drawing this atlas.
    void OpenScreen(Renderer& renderer) {
        RendererConfig config;
        config.offscreen = true;
        config.width = camera.viewportWidth;
        config.height = camera.viewportHeight;
        // A failure here only leaves this helper, so the calling test has to check HasFatalFailure
        // itself.
        ASSERT_TRUE(renderer.Open(config));
        renderer.AttachAtlas(&atlas);
    }

    // Bounds of one built quad, independent of the order in which its corners were written.
    struct Quad {
        float left, right, top, bottom; // screen px
        float uAtLeft, uAtRight;
        Rgba8 color;
    };
    // Needs a Build first, and i counts quads in drawing order, not in the order they were added.
    // The bounds start at opposite extremes so that the first corner replaces them all. The colour
    // is taken from the first corner alone.
    Quad QuadAt(size_t i) const {
        const ScreenVertex* v = batch.Vertices() + i * 4;
        Quad q{1e9f, -1e9f, 1e9f, -1e9f, 0, 0, v[0].color};
        for (int k = 0; k < 4; ++k) {
            // The texture u is taken along with the position, so a mirrored quad shows up as u1 on
            // the left.
            if (v[k].position.x < q.left) q.left = v[k].position.x, q.uAtLeft = v[k].texCoord.x;
            if (v[k].position.x > q.right) q.right = v[k].position.x, q.uAtRight = v[k].texCoord.x;
            q.top = std::min(q.top, v[k].position.y);
            q.bottom = std::max(q.bottom, v[k].position.y);
        }
        return q;
    }

    TextureAtlas atlas{32};
    Camera2D camera;
    SpriteBatch batch;
    LookId lookA = kNoLook, lookB = kNoLook;
};

TEST_F(SpriteBatchTest, DrawCallsFollowPageRunsInSortedOrder) {
    struct Sprite {
        char look;
        int order;
    };
    struct Case {
        const char* name;
        std::vector<Sprite> sprites;
        int repeat;
        int expectedCalls;
    };
    // Expected calls are the page runs left after sorting. Orders 0, 1, 2 with looks a, b, a
    // change page twice and need 3 calls however often they repeat. With one shared order, a and b
    // are grouped by page, so 5000 alternating sprites need only 2.
    const Case cases[] = {
        {"one atlas one order", {{'a', 0}}, 5000, 1},
        {"one atlas two orders", {{'a', 0}, {'a', 1}}, 2500, 1},
        {"two atlases in two orders", {{'a', 0}, {'b', 1}}, 2500, 2},
        {"interleaved atlases, one order", {{'a', 3}, {'b', 3}}, 2500, 2},
        {"interleaved atlases, three orders", {{'a', 0}, {'b', 1}, {'a', 2}}, 1000, 3},
        {"interleaved atlases, four orders", {{'a', 0}, {'b', 1}, {'a', 2}, {'b', 3}}, 1250, 4},
    };
    for (const Case& c : cases) {
        // The batch is shared by all cases, so the sprites of the previous one must go first.
        batch.Clear();
        for (int r = 0; r < c.repeat; ++r) {
            for (const Sprite& s : c.sprites)
                batch.Add(s.look == 'a' ? lookA : lookB, At(0, 0), Color::White(), false, s.order);
        }
        EXPECT_EQ(batch.Build(atlas, camera), c.expectedCalls) << c.name;
        // Sharing a call does not merge sprites: each one still counts.
        EXPECT_EQ(batch.VisibleCount(), c.sprites.size() * c.repeat) << c.name;
    }
}

TEST_F(SpriteBatchTest, LayersDrawOverLowerLayersWhateverTheirOrder) {
    batch.Add(lookA, At(0, 0), Color(1, 0, 0, 1), false, 1000);
    // The layer sticks to the batch and applies to every Add that follows until it is changed.
    batch.SetLayer(1);
    batch.Add(lookA, At(0, 0), Color(0, 1, 0, 1), false, -1000);
    batch.Add(lookB, At(0, 0), Color(0, 0, 1, 1), false, -2000);
    batch.SetLayer(0);
    batch.Add(lookA, At(0, 0), Color(1, 1, 0, 1), false, 0);
    ASSERT_EQ(batch.Build(atlas, camera), 3) << "a a | b a: the two layer-0 a's share the first call";
    // Packs the colour as 0xRRGGBB so that one comparison covers three channels.
    const auto rgb = [&](size_t i) {
        const Rgba8 c = QuadAt(i).color;
        return c.r << 16 | c.g << 8 | c.b;
    };
    EXPECT_EQ(rgb(0), 0xFFFF00) << "layer 0, order 0";
    EXPECT_EQ(rgb(1), 0xFF0000) << "layer 0, order 1000";
    EXPECT_EQ(rgb(2), 0x0000FF) << "layer 1, order -2000";
    EXPECT_EQ(rgb(3), 0x00FF00) << "layer 1, order -1000";
    EXPECT_EQ(batch.DrawCallsWithLayer(0), 1);
    // Layer 1 sorts to b at -2000, then a at -1000. These lie on different pages, so they cannot
    // share a call.
    EXPECT_EQ(batch.DrawCallsWithLayer(1), 2);
    batch.Clear();
    batch.Add(lookA, At(0, 0));
    ASSERT_EQ(batch.Build(atlas, camera), 1);
    EXPECT_EQ(batch.DrawCallsWithLayer(1), 0) << "Clear goes back to layer 0";
}

// Screen quads of a texture join the sort as a page of their own, drawn where they were put.
TEST_F(SpriteBatchTest, ScreenQuadsBatchPerTextureAndKeepTheirPixels) {
    Renderer renderer;
    OpenScreen(renderer);
    if (HasFatalFailure()) return;
    // Asked for only after OpenScreen, since the textures belong to the renderer that the atlas is
    // attached to.
    SDL_Texture* page = atlas.Texture(atlas.Info(lookA).page);
    const LookInfo& a = atlas.Info(lookA);
    // A RectF holds a corner and a size, so the far edges of the look's texture range are turned
    // into width and height.
    const RectF uv{a.u0, a.v0, a.u1 - a.u0, a.v1 - a.v0};
    // Order 5 puts this after the quads, whose orders run from 0 to 2. Their texture therefore
    // forms one unbroken run.
    batch.Add(lookB, At(0, 0), Color::White(), false, 5);
    for (int i = 0; i < 40; ++i)
        batch.AddScreenQuad(page, {10.0f + i * 5, 30, 24, 24}, uv, {255, 255, 255, 255}, i % 3);
    batch.AddScreenQuad(page, {-100, -100, 24, 24}, uv, {255, 255, 255, 255});
    batch.AddScreenQuad(nullptr, {0, 0, 24, 24}, uv, {255, 255, 255, 255});
    EXPECT_EQ(batch.Build(atlas, camera), 2) << "the quads' texture, then look b's page";
    EXPECT_EQ(batch.VisibleCount(), 41u) << "off screen and texture-less quads are left out";
    // The first quad has order 0 and was added first, so it sorts to the front. It spans x 10 to
    // 34 and y 30 to 54, exactly the pixels given, with no camera transform.
    const Quad q = QuadAt(0);
    EXPECT_EQ(q.left, 10);
    EXPECT_EQ(q.top, 30);
    EXPECT_EQ(q.right, 34);
    EXPECT_EQ(q.bottom, 54);
    renderer.BeginFrame(Color::Black());
    EXPECT_EQ(batch.Submit(renderer.Sdl(), atlas), 2);
    // The atlas belongs to the fixture and outlives this local renderer, so the link between them
    // is cut first.
    renderer.AttachAtlas(nullptr);
}

TEST_F(SpriteBatchTest, SubmitMakesThePlannedCallsOnARenderer) {
    Renderer renderer;
    OpenScreen(renderer);
    if (HasFatalFailure()) return;
    // Both looks occur in each of the three orders, so the plan has several page changes for
    // Submit to follow.
    for (int i = 0; i < 300; ++i)
        batch.Add(i % 2 ? lookA : lookB, At(i * 0.01f, 0), Color::White(), false, i % 3);
    const int planned = batch.Build(atlas, camera);
    EXPECT_EQ(batch.Submit(renderer.Sdl(), atlas), planned);
    renderer.AttachAtlas(nullptr);
}

TEST_F(SpriteBatchTest, LowerOrderDrawsFirstAndTiesKeepSubmissionOrder) {
    batch.Add(lookA, At(3, 0), Color::White(), false, 5);
    batch.Add(lookA, At(1, 0), Color::White(), false, -2);
    batch.Add(lookA, At(2, 0), Color::White(), false, 5);
    // Close to the lowest int, to show that extreme orders still sort correctly.
    batch.Add(lookA, At(0, 0), Color::White(), false, -2000000000);
    ASSERT_EQ(batch.Build(atlas, camera), 1);
    const float ppu = camera.PixelsPerUnit();
    // Listed by x position: orders -2000000000 and -2 come first, then the two with order 5 as
    // they were added, 3 before 2.
    const float expectedX[] = {0, 1, 3, 2};
    for (int i = 0; i < 4; ++i) {
        // The view's centre is at pixel 200 and the look is one unit wide around its middle, so
        // its left edge lies half a unit before its x.
        EXPECT_FLOAT_EQ(QuadAt(i).left, 200.0f + (expectedX[i] - 0.5f) * ppu) << "quad " << i;
    }
}

TEST_F(SpriteBatchTest, CornersHonourPivotTransformFlipAndTint) {
    LookDef offset = Square("pivoted", 24);
    // Pivot (0, 0) is the lower left corner: unmirrored, the look would extend right and up from
    // its position.
    offset.pivot = {0.0f, 0.0f};
    const LookId pivoted = atlas.Register(offset);
    // The look was registered after SetUp had built the atlas, so it has no place on a page until
    // this second build.
    ASSERT_TRUE(atlas.Build());
    const LookInfo& info = atlas.Info(pivoted);
    const Affine2D mirrored = AffineTRS({0, 0}, 0, {-2, 1});
    batch.Add(pivoted, mirrored, Color(1, 0.5f, 0, 1), false, 0);
    batch.Add(pivoted, At(0, 0), Color::White(), true, 0);
    ASSERT_EQ(batch.Build(atlas, camera), 1);
    const float ppu = camera.PixelsPerUnit();
    // Mirrored by the transform: the look extends to the left of its pivot, twice as wide.
    const Quad mirror = QuadAt(0);
    EXPECT_FLOAT_EQ(mirror.left, 200.0f - 2 * ppu);
    EXPECT_FLOAT_EQ(mirror.right, 200.0f);
    // World y points up and screen y down, so one unit above the centre is a smaller y.
    EXPECT_FLOAT_EQ(mirror.top, 200.0f - ppu);
    EXPECT_FLOAT_EQ(mirror.uAtLeft, info.u1);
    // 0.5 of 255 is 127.5, which rounds up.
    EXPECT_EQ(mirror.color.g, 128);
    EXPECT_EQ(mirror.color.b, 0);
    // flipX mirrors about the pivot and swaps the texture's u.
    const Quad flipped = QuadAt(1);
    EXPECT_FLOAT_EQ(flipped.left, 200.0f - ppu);
    EXPECT_FLOAT_EQ(flipped.right, 200.0f);
    EXPECT_FLOAT_EQ(flipped.uAtLeft, info.u1);
    EXPECT_FLOAT_EQ(flipped.uAtRight, info.u0);
}

// Covers a plain quad, one mirrored by its transform and one mirrored by the flip flag, since
// mirroring could otherwise turn the diagonal the other way.
TEST_F(SpriteBatchTest, AxisAlignedQuadsShareTheTopLeftToBottomRightDiagonal) {
    batch.Add(lookA, At(0, 0));
    batch.Add(lookA, AffineTRS({1, 1}, 0, {-1, 1}));
    batch.Add(lookA, At(-1, 0), Color::White(), true);
    ASSERT_EQ(batch.Build(atlas, camera), 1);
    for (size_t i = 0; i < 3; ++i) {
        // Indices are 0 1 2 / 2 3 0 per quad: vertices 0 and 2 are the shared diagonal.
        const ScreenVertex* v = batch.Vertices() + i * 4;
        const Quad q = QuadAt(i);
        // Exact comparison is fine here because the bounds were copied from these same vertices.
        const bool v0TopLeft = v[0].position.x == q.left && v[0].position.y == q.top;
        const bool v0BottomRight = v[0].position.x == q.right && v[0].position.y == q.bottom;
        EXPECT_TRUE(v0TopLeft || v0BottomRight) << "quad " << i;
    }
}

TEST_F(SpriteBatchTest, SkipsOffscreenAndUnknownLooks) {
    batch.Add(lookA, At(0, 0));
    batch.Add(lookA, At(500, 0));
    batch.Add(kNoLook, At(0, 0));
    // An id that was never registered must be skipped like kNoLook, not used as an index.
    batch.Add(12345, At(0, 0));
    EXPECT_EQ(batch.Build(atlas, camera), 1);
    EXPECT_EQ(batch.VisibleCount(), 1u);
    batch.Clear();
    EXPECT_EQ(batch.Build(atlas, camera), 0);
}

// An unchanged vertex address over frames of equal size shows that the storage was kept. The
// pointers are only compared, never read through, as a reallocation would leave the first one
// dangling.
TEST_F(SpriteBatchTest, SteadyFramesReuseTheirBuffers) {
    const auto frame = [&] {
        batch.Clear();
        for (int i = 0; i < 2000; ++i)
            batch.Add(i % 7 ? lookA : lookB, At(i * 0.001f, 0), Color::White(), false, i % 4);
        batch.Build(atlas, camera);
        return batch.Vertices();
    };
    const ScreenVertex* first = frame();
    EXPECT_EQ(frame(), first);
    EXPECT_EQ(frame(), first);
}

} // namespace
} // namespace engine
