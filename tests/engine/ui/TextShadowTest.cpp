// A text's dark copies (outline and drop shadow) sit right under its own glyphs: they stack with
// the text, and wrapped text gets them on the same lines and at the same places as the glyphs.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/render/Renderer.h"

namespace uitest {
namespace {

const Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};

class TextShadowTest : public UiTest {
protected:
    Renderer renderer;

    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        UiTest::SetUp();
        RendererConfig config;
        config.offscreen = true;
        config.width = 1280;
        config.height = 720;
        ASSERT_TRUE(renderer.Open(config));
        if (!renderer.Text().Available()) GTEST_SKIP() << "no fonts";
    }

    /// Channel sum (0..765) of every pixel of the frame, row by row.
    std::vector<int> Frame() {
        SDL_Surface* frame = renderer.ReadPixels();
        std::vector<int> out;
        if (!frame) return out;
        out.resize(static_cast<size_t>(frame->w) * frame->h);
        for (int y = 0; y < frame->h; ++y)
            for (int x = 0; x < frame->w; ++x) {
                const Uint32 px = static_cast<const Uint32*>(frame->pixels)[y * (frame->pitch / 4) + x];
                out[y * frame->w + x] = ((px >> 16) & 255) + ((px >> 8) & 255) + (px & 255);
            }
        SDL_FreeSurface(frame);
        return out;
    }
};

TEST_F(TextShadowTest, APanelAboveAShadowedTextHidesTheShadowToo) {
    Canvas* canvas = MakeCanvas();
    auto* text = MakeChild(canvas, "Subtitle", 100, 100, 600, 80)->Add<UiText>();
    text->text = "Survive the horde";
    text->fontSize = 40;
    text->outline = 3;
    auto* panel = MakeChild(canvas, "Panel", 80, 60, 640, 180)->Add<UiImage>();
    panel->color = kGrey;
    renderer.BeginFrame(Color::White());
    ui.Draw(renderer);
    const std::vector<int> px = Frame();
    ASSERT_FALSE(px.empty());
    int differing = 0;
    for (int y = 60; y < 240; ++y)
        for (int x = 80; x < 720; ++x) differing += std::abs(px[y * 1280 + x] - px[70 * 1280 + 90]) > 3;
    EXPECT_EQ(differing, 0) << "no glyph, outline or shadow pixel shows through an opaque panel above the text";
}

// Outline and shadow are cut from a wider copy of the glyphs; wrapped, that copy must break into the
// same lines as the glyphs and line up with them, or a dark double of the text shows beside it.
TEST_F(TextShadowTest, WrappedTextKeepsItsOutlineAndShadowUnderItsGlyphs) {
    TextRenderer& fonts = renderer.Text();
    TextStyle style;
    style.size = 23;
    style.color = Color::White();
    style.outline = 3;
    style.outlineColor = Color::Black();
    style.shadowOffset = {0, 3};
    style.shadowColor = Color::Black();
    style.align = TextAlign::Center;
    const std::string texts[] = {"Fires an energy beam from your hands.", "The next bottle comes sooner.",
                                 "Stars rain down on the field around you.", "Throws shurikens at enemies in reach."};
    const int widths[] = {220, 240, 260};
    for (const std::string& text : texts)
        for (int width : widths) {
            style.wrapWidth = width;
            renderer.BeginFrame(kGrey);
            fonts.Draw(renderer.Sdl(), text, {640, 100}, style);
            const std::vector<int> px = Frame();
            ASSERT_FALSE(px.empty());
            // Every dark pixel is outline or shadow: a glyph pixel lies within the outline plus the drop.
            const int reach = style.outline + 3 + 1;
            int stray = 0, darkMinX = 1280, darkMaxX = -1, inkMinX = 1280, inkMaxX = -1;
            for (int y = reach; y < 720 - reach; ++y)
                for (int x = reach; x < 1280 - reach; ++x) {
                    const int v = px[y * 1280 + x];
                    if (v > 700) inkMinX = std::min(inkMinX, x), inkMaxX = std::max(inkMaxX, x);
                    if (v > 60) continue;
                    darkMinX = std::min(darkMinX, x), darkMaxX = std::max(darkMaxX, x);
                    bool nearInk = false;
                    for (int dy = -reach; dy <= reach && !nearInk; ++dy)
                        for (int dx = -reach; dx <= reach && !nearInk; ++dx)
                            nearInk = px[(y + dy) * 1280 + x + dx] > 700;
                    stray += !nearInk;
                }
            ASSERT_GE(inkMaxX, inkMinX) << text;
            EXPECT_EQ(stray, 0) << "dark pixels away from the glyphs: '" << text << "' wrapped at " << width;
            const int left = inkMinX - darkMinX, right = darkMaxX - inkMaxX;
            EXPECT_LE(std::abs(left - right), 1)
                << "the outline sits evenly around '" << text << "' wrapped at " << width << ": " << left << " left, "
                << right << " right";
        }
}

} // namespace
} // namespace uitest
