/*
 * Compares text drawn as glyph quads in a sprite batch with the same text drawn as one string
 * texture, and checks the glyph cache behind the quads. The fixture opens a small offscreen
 * renderer and attaches an atlas; tests add text to the shared batch, then draw it or build its
 * vertices. Rendered glyphs are kept per face, which covers size, weight and outline, and are
 * shared by later strings. They stay until the cache is trimmed between frames or the textures are
 * released, so the order of adding, counting and trimming matters.
 */
#include "engine/render/Renderer.h"
#include "engine/render/SpriteBatch.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace engine {
namespace {

// World text goes through glyph quads of the batch; it must come out as the string textures did.
class GlyphTextTest : public ::testing::Test {
  protected:
    void SetUp() override {
        RendererConfig config;
        config.offscreen = true;
        config.width = 320;
        config.height = 120;
        ASSERT_TRUE(renderer.Open(config));
        ASSERT_TRUE(atlas.Build());
        renderer.AttachAtlas(&atlas);
        camera.viewportWidth = 320;
        camera.viewportHeight = 120;
        // Without a font the tests could say nothing; a fatal failure here keeps the test body
        // from running.
        ASSERT_TRUE(renderer.Text().Available()) << "DejaVu Sans is installed with the build dependencies";
    }
    // Takes the atlas pointer back before the fixture's members are destroyed.
    void TearDown() override { renderer.AttachAtlas(nullptr); }

    // Clears the frame, runs `draw` and returns the pixels row by row without padding, so two
    // pictures compare index by index. The result is empty if the frame cannot be read.
    template <class Fn> std::vector<Uint32> Picture(Fn&& draw) {
        renderer.BeginFrame(Color::Hex(0x305030));
        draw();
        SDL_Surface* frame = renderer.ReadPixels();
        std::vector<Uint32> out;
        if (!frame) return out;
        for (int y = 0; y < frame->h; ++y) {
            // The pitch is in bytes and may be larger than the row's pixels, so rows are stepped
            // in bytes before the cast.
            const Uint32* row =
                reinterpret_cast<const Uint32*>(static_cast<Uint8*>(frame->pixels) + y * frame->pitch);
            out.insert(out.end(), row, row + frame->w);
        }
        SDL_FreeSurface(frame);
        return out;
    }

    Renderer renderer;
    TextureAtlas atlas;
    Camera2D camera;
    SpriteBatch batch;
};

TEST_F(GlyphTextTest, GlyphQuadsLookLikeTheStringTexture) {
    struct Case {
        const char* text;
        int size;
        bool bold;
        int outline;
        Vec2 shadow;
        TextAlign align;
        float anchorY;
    };
    // Between them the cases cover the three alignments, top, middle and bottom anchors, outlines
    // of 0 to 2 px, shadows and a letter outside ASCII.
    const Case cases[] = {
        {"-125", 22, true, 1, {0, 0}, TextAlign::Center, 0.5f},
        {"FULL!!!", 17, true, 1, {0, 0}, TextAlign::Center, 0.5f},
        {"Revive 250", 16, false, 2, {2, 2}, TextAlign::Left, 0.0f},
        {"jy Wave", 30, false, 0, {0, 0}, TextAlign::Right, 1.0f},
        {"Grün 7", 13, true, 1, {1, 1}, TextAlign::Center, 0.5f},
        {"-1234567890", 37, true, 1, {0, 0}, TextAlign::Center, 0.5f},
    };
    for (const Case& c : cases) {
        TextStyle style;
        style.size = c.size;
        style.bold = c.bold;
        style.outline = c.outline;
        style.shadowOffset = c.shadow;
        style.align = c.align;
        style.anchorY = c.anchorY;
        style.color = Color(1.0f, 0.8f, 0.2f, 0.9f);
        style.outlineColor = Color(0, 0, 0, 0.85f);
        // Both ways of drawing return the text's size, and layout code must get the same answer
        // from either.
        Vec2 copied, batched;
        const std::vector<Uint32> expected = Picture([&] {
            copied = renderer.Text().Draw(renderer.Sdl(), c.text, {160, 60}, style);
        });
        const std::vector<Uint32> actual = Picture([&] {
            batch.Clear();
            batched = renderer.Text().AddToBatch(batch, renderer.Sdl(), c.text, {160, 60}, style);
            EXPECT_EQ(batch.Draw(renderer.Sdl(), atlas, camera), 1) << c.text << ": one glyph page, one call";
        });
        EXPECT_EQ(batched.x, copied.x) << c.text;
        EXPECT_EQ(batched.y, copied.y) << c.text;
        // A fatal check, because the loop below indexes both pictures with one counter.
        ASSERT_EQ(actual.size(), expected.size());
        // Where neighbouring outlines overlap, the string texture blended them once and the quads
        // blend each; nothing else may differ.
        int lit = 0, off = 0;
        for (size_t i = 0; i < actual.size(); ++i) {
            // Pixel 0 is taken as plain background, so this counts the pixels the text changed.
            lit += expected[i] != expected[0];
            int worst = 0;
            // Looks at the three low bytes, the colour channels, and keeps the largest difference;
            // the top byte is left out.
            for (int shift : {0, 8, 16})
                worst = std::max(
                    worst, std::abs(int((actual[i] >> shift) & 0xFF) - int((expected[i] >> shift) & 0xFF)));
            off += worst > 24;
        }
        // Guards the next check: two blank pictures would match perfectly.
        EXPECT_GT(lit, 40) << c.text;
        // At most 2% of the text pixels may be off by more than 24 of 255 in a channel; with 1,000
        // lit pixels that is 20.
        EXPECT_LE(off, lit / 50) << c.text << ": " << off << " of " << lit << " text pixels differ";
    }
}

TEST_F(GlyphTextTest, EachGlyphIsRenderedOncePerFace) {
    TextRenderer& text = renderer.Text();
    TextStyle style;
    style.size = 20;
    style.bold = true;
    style.outline = 1;
    batch.Clear();
    text.AddToBatch(batch, renderer.Sdl(), "-1234567890", {160, 60}, style);
    const size_t digits = text.Glyphs().GlyphCount();
    // The minus and ten digits, once as fill and once as outline: 11 * 2 = 22.
    EXPECT_EQ(digits, 22u) << "eleven glyphs, filled and outlined";
    for (int i = 0; i < 200; ++i)
        text.AddToBatch(batch, renderer.Sdl(), "-" + std::to_string(i * 37), {i * 1.5f, 60}, style);
    EXPECT_EQ(text.Glyphs().GlyphCount(), digits) << "numbers reuse the glyphs";
    EXPECT_EQ(batch.Build(atlas, camera), 1) << "two hundred numbers, one call";
    style.size = 21;
    text.AddToBatch(batch, renderer.Sdl(), "-1", {160, 60}, style);
    // "-1" has two glyphs, again filled and outlined, which makes four new ones at size 21.
    EXPECT_EQ(text.Glyphs().GlyphCount(), digits + 4) << "another size is another face";
    EXPECT_EQ(text.Glyphs().PageCount(), 1);
    text.ReleaseTextures();
    EXPECT_EQ(text.Glyphs().GlyphCount(), 0u) << "the glyph pages go with the renderer's textures";
}

// Full pages leave glyphs out for the rest of the frame; the next frame's trim starts them over.
TEST_F(GlyphTextTest, FullPagesAreTrimmedBetweenFrames) {
    TextRenderer& text = renderer.Text();
    std::string letters;
    for (char c = 'A'; c <= 'Z'; ++c)
        letters += c;
    for (char c = 'a'; c <= 'z'; ++c)
        letters += c;
    TextStyle style;
    style.size = 256;
    size_t quads = 0;
    // Runs through the six pairs of weight and outline: face 0 is regular with no outline, face 5
    // is bold with a 2 px outline. At size 256 each one needs its own large glyphs.
    for (int face = 0; face < 6; ++face) {
        style.bold = face % 2;
        style.outline = face / 2;
        // Cleared for each face, so `quads` ends up as the count of the last face alone.
        batch.Clear();
        text.AddToBatch(batch, renderer.Sdl(), letters, {0, 0}, style);
        quads = batch.Size();
    }
    ASSERT_EQ(text.Glyphs().PageCount(), GlyphAtlas::kMaxPages);
    // 52 letters with fill and outline would give 104 quads.
    EXPECT_LT(quads, letters.size() * 2) << "the last face did not all fit";
    text.TrimGlyphs();
    EXPECT_EQ(text.Glyphs().GlyphCount(), 0u);
    EXPECT_EQ(text.Glyphs().PageCount(), GlyphAtlas::kMaxPages) << "the pages are kept for reuse";
    batch.Clear();
    // The style is still that of the last face, the one that did not fit, so this shows that
    // trimming made room for it.
    text.AddToBatch(batch, renderer.Sdl(), letters, {0, 0}, style);
    EXPECT_EQ(batch.Size(), letters.size() * 2) << "fill and outline of every letter again";
}

TEST_F(GlyphTextTest, WorldTextFollowsTheCameraAndSkipsUnreadableSizes) {
    TextRenderer& text = renderer.Text();
    camera.orthographicSize = 2; // 30 px a unit
    batch.Clear();
    // 0.1 units at 30 px is 3 px, below the size worth drawing; the returned size is zero and the
    // batch stays empty.
    const Vec2 tiny = text.AddWorldToBatch(batch, renderer.Sdl(), camera, "9", {0, 0}, 0.1f, TextStyle{});
    EXPECT_EQ(tiny.x, 0.0f) << "3 px tall: not drawn";
    EXPECT_EQ(batch.Size(), 0u);
    const Vec2 drawn = text.AddWorldToBatch(batch, renderer.Sdl(), camera, "9", {1, 0}, 0.5f, TextStyle{});
    // The world height is turned into a pixel size first, 0.5 * 30 = 15, and the text is then laid
    // out like screen text of that size.
    EXPECT_EQ(drawn.y, text.Measure("9", 15).y) << "half a unit is 15 px";
    ASSERT_EQ(batch.Build(atlas, camera), 1);
    const float x = batch.Vertices()[2].position.x; // corner 2 is the top-left
    EXPECT_GE(x, camera.WorldToScreen({1, 0}).x) << "left-aligned text starts at its point";
    EXPECT_LT(x, camera.WorldToScreen({1, 0}).x + 4);
}

} // namespace
} // namespace engine
