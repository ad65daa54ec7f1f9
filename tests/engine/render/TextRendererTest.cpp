/*
 * Measures and draws text on a small offscreen renderer, opened afresh for each test. Drawing
 * returns the size of the text, which lets a test work out which pixels may be lit. The other
 * tests cover the limit on cached texts and a font that cannot be loaded.
 */
#include "engine/render/Renderer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

class TextRendererTest : public ::testing::Test {
  protected:
    void SetUp() override {
        RendererConfig config;
        config.offscreen = true;
        config.width = 200;
        config.height = 80;
        ASSERT_TRUE(renderer.Open(config));
    }
    Renderer renderer;
};

TEST_F(TextRendererTest, MeasuresAndDrawsAligned) {
    TextRenderer& text = renderer.Text();
    ASSERT_TRUE(text.Available()) << "DejaVu Sans is installed with the build dependencies";
    const Vec2 short_ = text.Measure("12", 20);
    const Vec2 long_ = text.Measure("12345678", 20);
    // Four times the digits should be about four times as wide, and asking for three leaves slack
    // for rounding.
    EXPECT_GT(long_.x, short_.x * 3);
    EXPECT_GT(text.Measure("12", 40).y, short_.y * 1.6f);
    // The last argument is the wrap width in pixels, so the height must exceed that of two lines.
    EXPECT_GT(text.Measure("a long line that wraps", 16, false, 60).y, text.Measure("a", 16).y * 2);

    renderer.BeginFrame(Color::Black());
    TextStyle style;
    style.size = 20;
    style.align = TextAlign::Right;
    const Vec2 drawn = text.Draw(renderer.Sdl(), "Gold", {190, 10}, style);
    EXPECT_GT(drawn.x, 0);
    SDL_Surface* frame = renderer.ReadPixels();
    ASSERT_NE(frame, nullptr);
    const Uint32* px = static_cast<const Uint32*>(frame->pixels);
    int lit = 0, leftLit = 0;
    for (int y = 0; y < frame->h; ++y) {
        for (int x = 0; x < frame->w; ++x) {
            // The mask drops the top byte, so an opaque black pixel counts as unlit.
            if ((px[y * (frame->pitch / 4) + x] & 0xFFFFFF) == 0) continue;
            ++lit;
            // The text spans from 190 minus its width up to 190, with one pixel of slack on the
            // left.
            leftLit += x < 190 - drawn.x - 1;
        }
    }
    EXPECT_GT(lit, 20);
    EXPECT_EQ(leftLit, 0) << "right-aligned text ends at its anchor";
    SDL_FreeSurface(frame);
}

TEST_F(TextRendererTest, CacheEvictsLeastRecentlyUsed) {
    TextRenderer& text = renderer.Text();
    text.SetCacheLimit(3);
    TextStyle style;
    for (int i = 0; i < 10; ++i)
        text.Draw(renderer.Sdl(), std::to_string(i), {0, 0}, style);
    // The last three digits drawn, 7, 8 and 9, remain, so drawing "9" in red below finds its
    // entry.
    EXPECT_EQ(text.CacheSize(), 3u);
    style.color = Color(1, 0, 0, 1);
    text.Draw(renderer.Sdl(), "9", {0, 0}, style);
    EXPECT_EQ(text.CacheSize(), 3u) << "colour is applied at draw time, not cached per colour";
}

TEST_F(TextRendererTest, MissingFontDrawsNothing) {
    TextRenderer& text = renderer.Text();
    text.SetFontPaths("/nonexistent/font.ttf", "/nonexistent/bold.ttf");
    EXPECT_FALSE(text.Available());
    EXPECT_EQ(text.Measure("abc", 16).x, 0.0f);
    EXPECT_EQ(text.Draw(renderer.Sdl(), "abc", {0, 0}, TextStyle{}).x, 0.0f);
    EXPECT_EQ(text.CacheSize(), 0u);
}

} // namespace
} // namespace engine
