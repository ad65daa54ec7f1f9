// Drawing on the offscreen software renderer: stacking, states, shapes and text with its outline and
// shadow read back as pixels, and the demo screenshot (/tmp/ui_demo.png) that shows the default look.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/render/Renderer.h"
#include "engine/ui/TextFormat.h"
#include "engine/ui/UiPainter.h"

namespace uitest {
namespace {

const Color kBackground = Color::Hex(0x203018);

// One sampled pixel with channels in 0..1. Sum runs from 0 to 3 and measures brightness, so white
// passes a check for more than 2.9. Spread is the gap between the strongest and the weakest
// channel, 0 for a pure grey, and tells a coloured face from a greyed one.
struct Pixel {
    float r, g, b;
    float Sum() const { return r + g + b; }
    float Spread() const { return std::max({r, g, b}) - std::min({r, g, b}); }
};

// Fixture for the pixel tests: widgets go on canvas, Render draws them once and At reads the
// result back. GoogleTest builds a new fixture for every test, so neither renderer nor canvas
// carries over from one test to the next.
class DrawTest : public UiTest {
  protected:
    Renderer renderer;
    Canvas* canvas = nullptr;

    void SetUp() override {
        // The last argument 0 keeps a driver already chosen in the environment; otherwise SDL's
        // dummy driver lets the tests run without a display. It is set first because SDL reads the
        // variable when its video part starts.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        UiTest::SetUp();
        RendererConfig config;
        config.offscreen = true;
        config.width = 1280;
        config.height = 720;
        // A failed ASSERT returns from SetUp and GoogleTest then skips the test body, so no test
        // runs with canvas still null.
        ASSERT_TRUE(renderer.Open(config));
        canvas = MakeCanvas();
    }

    // Draws without running a Frame, so a change made to a widget has to show from its fields and
    // state alone. Each call starts again from kBackground, which lets one test render several
    // times and compare.
    void Render() {
        renderer.BeginFrame(kBackground);
        ui.Draw(renderer);
    }

    // Reads the whole frame back for one pixel and frees the surface, which the caller of
    // ReadPixels owns. x and y count from the top-left corner and must lie inside 1280 x 720. A
    // missing frame fails the test and yields black.
    Pixel At(int x, int y) {
        SDL_Surface* frame = renderer.ReadPixels();
        EXPECT_NE(frame, nullptr);
        if (!frame) return {};
        // pitch is in bytes and a pixel takes four, so pitch / 4 is the row stride in pixels,
        // which may exceed the width. Red sits in bits 16 to 23, green in 8 to 15 and blue in 0 to
        // 7.
        const Uint32 px = static_cast<const Uint32*>(frame->pixels)[y * (frame->pitch / 4) + x];
        SDL_FreeSurface(frame);
        return {((px >> 16) & 255) / 255.0f, ((px >> 8) & 255) / 255.0f, (px & 255) / 255.0f};
    }

    // 0.02 is about 5 of 255 levels, which absorbs the rounding of the background colour to 8 bits
    // and back.
    bool IsBackground(Pixel p) {
        return std::abs(p.r - kBackground.r) < 0.02f && std::abs(p.g - kBackground.g) < 0.02f &&
               std::abs(p.b - kBackground.b) < 0.02f;
    }

    UiImage* Solid(Component* parent, const char* name, float x, float y, float w, float h, Color c) {
        auto* image = MakeChild(parent, name, x, y, w, h)->Add<UiImage>();
        image->color = c;
        return image;
    }
};

TEST_F(DrawTest, LaterSiblingsAndHigherCanvasesDrawOnTopOnlyLiveWidgetsDraw) {
    // Red covers 100 to 300 on both axes and blue 200 to 400, so (250, 250) lies in the overlap
    // and (150, 150) in red alone.
    UiImage* red = Solid(canvas, "Red", 100, 100, 200, 200, Color::Red());
    UiImage* blue = Solid(canvas, "Blue", 200, 200, 200, 200, {0, 0, 1, 1});
    Render();
    EXPECT_GT(At(250, 250).b, 0.9f) << "the later sibling covers the overlap";
    EXPECT_GT(At(150, 150).r, 0.9f);

    Canvas* front = MakeCanvas(3, "Front");
    Canvas* back = MakeCanvas(-3, "Back"); // enabled last, drawn first
    // Green spans 240 to 260: it covers (250, 250) but leaves (290, 290) free for the check made
    // once blue is hidden.
    Solid(front, "Green", 240, 240, 20, 20, Color::Green());
    Solid(back, "White", 0, 0, 1280, 720, Color::White());
    Render();
    EXPECT_GT(At(250, 250).g, 0.9f);
    EXPECT_LT(At(250, 250).b, 0.1f);
    EXPECT_GT(At(600, 600).Sum(), 2.9f) << "the back canvas is under everything else";
    // The white canvas fills the window, so it has to go before the last check can find bare
    // background.
    back->entity().Activate(false);

    blue->entity().Activate(false);
    Render();
    EXPECT_GT(At(290, 290).r, 0.9f) << "hidden: the red shows through";
    // Blue went by deactivating its entity, red goes by disabling just the component; either must
    // stop the drawing.
    red->SetEnabled(false);
    Render();
    EXPECT_TRUE(IsBackground(At(150, 150)));
}

TEST_F(DrawTest, RoundedPanelsHaveRoundCornersAndABorder) {
    UiImage* panel = Solid(canvas, "Panel", 100, 100, 300, 200, Color::White());
    // The corner circle is centred on (130, 130). The point (102, 102) is about 39.6 px from it,
    // beyond the radius of 30, so it is cut away although it lies inside the rect.
    panel->cornerRadius = 30;
    // The border takes the panel's outer 4 px, here y 100 to 104 along the top, so the sample at y
    // 101 is blue and not white.
    panel->borderWidth = 4;
    panel->borderColor = {0, 0, 1, 1};
    Render();
    EXPECT_TRUE(IsBackground(At(102, 102))) << "cut corner";
    EXPECT_GT(At(250, 200).Sum(), 2.9f) << "white inside";
    EXPECT_GT(At(250, 101).b, 0.9f) << "border along the top edge";
    EXPECT_LT(At(250, 101).r, 0.1f);
}

TEST_F(DrawTest, FillAmountAndSliderFillStopAtTheValue) {
    UiImage* bar = Solid(canvas, "Bar", 100, 100, 400, 40, Color::White());
    // Half of 400 px ends the fill at x 300; the samples at 280 and 320 sit 20 px either side of
    // that edge.
    bar->fillAmount = 0.5f;
    auto* slider = MakeChild(canvas, "Hp", 100, 300, 400, 40)->Add<UiSlider>();
    slider->fillGradient = Gradient({{Color::Red(), 0}, {Color::Green(), 1}});
    slider->value = 0.25f;
    Render();
    EXPECT_GT(At(280, 120).Sum(), 2.9f);
    EXPECT_TRUE(IsBackground(At(320, 120)));
    // The value 0.25 ends the fill at x 200, so x 150 is inside it and x 300 is on the bare track.
    const Pixel fill = At(150, 320), track = At(300, 320);
    EXPECT_GT(fill.r, fill.g * 1.5f) << "a quarter along a red-to-green gradient is mostly red";
    EXPECT_LT(track.Sum(), 0.3f) << "past the value the dark track shows";
}

TEST_F(DrawTest, ButtonStatesLookDifferent) {
    int clicks = 0;
    UiButton* button = MakeButton(canvas, "B", 100, 100, 240, 80, &clicks);
    button->color = Color::Hex(0x3A8EDB);
    // Each state is read at the same pixel, so a difference between samples comes from the state
    // and not from the place on the face.
    auto sample = [&] {
        Render();
        return At(220, 150);
    };
    const Pixel normal = sample();
    // The handlers are called directly with no Frame between them, so each look must follow at
    // once from the button's state.
    button->OnPointerEnter();
    const Pixel hover = sample();
    button->OnPointerDown({220, 140});
    const Pixel pressed = sample();
    // Release and exit come before disabling, so the grey is measured on a button that is neither
    // pressed nor hovered.
    button->OnPointerUp({220, 140});
    button->OnPointerExit();
    button->interactable = false;
    const Pixel disabled = sample();
    EXPECT_GT(hover.Sum(), normal.Sum() + 0.1f);
    EXPECT_LT(pressed.Sum(), normal.Sum() - 0.1f);
    EXPECT_GT(normal.Spread(), 0.3f) << "blue face";
    EXPECT_LT(disabled.Spread(), 0.1f) << "greyed out";
}

// A small square button (a volume step's "+") keeps its label at the size asked for: the side margins
// of a wide button would leave it a sliver and shrink the glyph to a speck.
TEST_F(DrawTest, ASmallButtonsLabelKeepsItsSize) {
    if (!renderer.Text().Available()) GTEST_SKIP() << "no fonts";
    // Counts near-white pixels in a window rectangle. All three channels must pass 200: the face
    // colour 0x3A8EDB has blue at 219 but red at 58 and green at 142, so the face does not count
    // as ink.
    auto ink = [&](int x0, int y0, int w, int h) {
        SDL_Surface* frame = renderer.ReadPixels();
        int count = 0;
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x) {
                const Uint32 px = static_cast<const Uint32*>(frame->pixels)[y * (frame->pitch / 4) + x];
                count += ((px >> 16) & 255) > 200 && ((px >> 8) & 255) > 200 && (px & 255) > 200;
            }
        SDL_FreeSurface(frame);
        return count;
    };
    int clicks = 0;
    // Both buttons are 30 px high with the same label and font size, so the width is the one thing
    // that could change the glyph.
    UiButton* wide = MakeButton(canvas, "Wide", 100, 100, 200, 30, &clicks);
    UiButton* small = MakeButton(canvas, "Small", 400, 100, 30, 30, &clicks);
    for (UiButton* b : {wide, small}) {
        b->label = "+";
        b->fontSize = 20;
        b->color = Color::Hex(0x3A8EDB);
    }
    Render();
    const int wideInk = ink(100, 100, 200, 30);
    const int smallInk = ink(400, 100, 30, 30);
    // Without this check two missing glyphs would pass the next one as 0 >= 0.
    EXPECT_GT(wideInk, 20);
    EXPECT_GE(smallInk, wideInk * 8 / 10) << "the small button's glyph shrank";
}

TEST_F(DrawTest, FocusRingSurroundsTheFocusedWidget) {
    int clicks = 0;
    UiButton* button = MakeButton(canvas, "B", 100, 100, 240, 80, &clicks);
    Render();
    // The point is 6 px above the button's top edge. Finding background here first proves that the
    // colour seen later comes from the focus and not from the button itself.
    EXPECT_TRUE(IsBackground(At(220, 94)));
    ui.SetFocus(button);
    Render();
    const Pixel ring = At(220, 94); // focusGap 4 + half the ring width above the top edge
    EXPECT_GT(ring.r, 0.8f);
    EXPECT_GT(ring.g, 0.7f);
}

TEST_F(DrawTest, AtlasLooksDrawTintedAndKeepTheirAspect) {
    TextureAtlas atlas;
    LookDef def;
    def.name = "icon";
    def.width = 8;
    def.height = 4;
    def.shapes = {Figure::RoundedRect({0, 0, 8, 4}, 0, Color::White())};
    atlas.Register(def);
    renderer.AttachAtlas(&atlas);
    // The look's shape is white, so the magenta seen in the frame can only come from the image's
    // own colour.
    auto* icon = Solid(canvas, "Icon", 100, 100, 200, 200, {1, 0, 1, 1});
    icon->lookName = "icon";
    // The look is 8 x 4, twice as wide as high, so in a 200 x 200 rect it fills y 150 to 250 and
    // leaves y 130 bare. Without the aspect it stretches over y 100 to 300 and covers that point.
    icon->preserveAspect = true; // 200 x 100, centred
    Render();
    EXPECT_GT(At(200, 200).r, 0.9f);
    EXPECT_LT(At(200, 200).g, 0.1f) << "tinted magenta";
    EXPECT_TRUE(IsBackground(At(200, 130))) << "letterboxed above";
    icon->preserveAspect = false;
    Render();
    EXPECT_GT(At(200, 130).b, 0.9f);
    // The atlas is a local and dies with the test body, while the renderer belongs to the fixture
    // and lives longer, so it is detached here.
    renderer.AttachAtlas(nullptr);
}

TEST_F(DrawTest, TextAlignsInsideItsRect) {
    if (!renderer.Text().Available()) GTEST_SKIP() << "no fonts";
    auto* text = MakeChild(canvas, "Label", 100, 100, 600, 60)->Add<UiText>();
    text->text = "HORDE";
    text->fontSize = 40;
    // Counts glyph pixels between columns x0 and x1 over the label's 60 rows. Red alone is enough,
    // since the background's red is only 32.
    auto ink = [&](int x0, int x1) {
        SDL_Surface* frame = renderer.ReadPixels();
        int count = 0;
        for (int y = 100; y < 160; ++y)
            for (int x = x0; x < x1; ++x) {
                const Uint32 px = static_cast<const Uint32*>(frame->pixels)[y * (frame->pitch / 4) + x];
                count += ((px >> 16) & 255) > 200; // white glyph body
            }
        SDL_FreeSurface(frame);
        return count;
    };
    // The second value is the third of the 600 px rect that must hold all the ink. The word has to
    // fit in 200 px at this font size, because the other two thirds must hold none.
    const std::pair<TextAlign, int> cases[] = {
        {TextAlign::Left, 0}, {TextAlign::Center, 1}, {TextAlign::Right, 2}};
    for (auto [align, third] : cases) {
        text->alignment = align;
        Render();
        for (int i = 0; i < 3; ++i) {
            const int n = ink(100 + i * 200, 300 + i * 200);
            if (i == third)
                EXPECT_GT(n, 50) << "third " << i << " align " << static_cast<int>(align);
            else
                EXPECT_EQ(n, 0) << "third " << i << " align " << static_cast<int>(align);
        }
    }
    text->entity().Activate(false);
    Render();
    EXPECT_EQ(ink(100, 700), 0);
}

// A text or a button's label in a row scaled down to fit the window shrinks with the row, as its rect
// does, instead of running out of the rect at full size.
TEST_F(DrawTest, GlyphsShrinkWithTheRowTheySitIn) {
    if (!renderer.Text().Available()) GTEST_SKIP() << "no fonts";
    Entity* row = MakeChild(canvas, "Row", 0, 0, 1280, 720);
    auto* text = MakeChild(row, "Label", 340, 100, 600, 120)->Add<UiText>();
    text->text = "HORDE";
    text->fontSize = 80;
    int clicks = 0;
    UiButton* button = MakeButton(row, "Button", 340, 450, 600, 120, &clicks);
    button->label = "HORDE";
    button->fontSize = 80;
    // Red 32 and blue 96 keep the button's face well under the 200 that inkWidth asks for, so only
    // the label counts as ink there.
    button->color = Color::Hex(0x202a60);
    // Width of the white glyph ink between rows y0 and y1 of the window.
    auto inkWidth = [&](int y0, int y1) {
        SDL_Surface* frame = renderer.ReadPixels();
        // These start values are overwritten by the first ink pixel. With no ink the result is -1
        // - 1280, a negative width that the ASSERTs on the full-size widths reject.
        int left = frame->w, right = -1;
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < frame->w; ++x) {
                const Uint32 px = static_cast<const Uint32*>(frame->pixels)[y * (frame->pitch / 4) + x];
                if (((px >> 16) & 255) > 200 && (px & 255) > 200)
                    left = std::min(left, x), right = std::max(right, x);
            }
        SDL_FreeSurface(frame);
        return right - left;
    };
    Render();
    // The row scales about its top-left corner: the text stays above y 222, the button below.
    const int fullText = inkWidth(0, 222), fullLabel = inkWidth(222, 720);
    ASSERT_GT(fullText, 100);
    ASSERT_GT(fullLabel, 100);
    row->transform.SetLocalScale({0.5f, 0.5f, 1});
    Render();
    EXPECT_NEAR(text->Get<RectTransform>()->ScreenRect().w, 300, 1);
    // For a full width of 300 this accepts 120 to 180, so glyphs left at their old size fail
    // clearly while rounding of the font size still passes.
    EXPECT_NEAR(inkWidth(0, 222), fullText / 2, fullText / 10) << "the text kept its size in a halved rect";
    EXPECT_NEAR(inkWidth(222, 720), fullLabel / 2, fullLabel / 10) << "the label kept its size";
}

// Its channel sum of about 382 lies far from black (0) and white (765), so dark outline, bright
// glyph and plain ground can be told apart by the sum alone.
const Color kMidGrey{0.5f, 0.5f, 0.5f, 1.0f};

// Channel sums (0..765) of the frame's pixels, row by row.
std::vector<int> FrameSums(Renderer& renderer) {
    std::vector<int> out;
    SDL_Surface* frame = renderer.ReadPixels();
    if (!frame) return out;
    // Rows are packed at the frame's width, without the surface's pitch padding, so callers can
    // index with y * 1280 + x. A failed read returns an empty vector, which they must check first.
    out.resize(static_cast<size_t>(frame->w) * frame->h);
    for (int y = 0; y < frame->h; ++y)
        for (int x = 0; x < frame->w; ++x) {
            const Uint32 px = static_cast<const Uint32*>(frame->pixels)[y * (frame->pitch / 4) + x];
            out[y * frame->w + x] = ((px >> 16) & 255) + ((px >> 8) & 255) + (px & 255);
        }
    SDL_FreeSurface(frame);
    return out;
}

// A text's shadow and outline are drawn with it, so a later sibling covers them as it covers the glyphs.
TEST_F(DrawTest, APanelAboveAShadowedTextHidesTheShadowToo) {
    if (!renderer.Text().Available()) GTEST_SKIP() << "no fonts";
    auto* text = MakeChild(canvas, "Subtitle", 100, 100, 600, 80)->Add<UiText>();
    text->text = "Survive the horde";
    text->fontSize = 40;
    text->outline = 3;
    // The panel reaches at least 20 px past the text's rect on each side, which leaves room for
    // outline and shadow to be covered as well.
    auto* panel = MakeChild(canvas, "Panel", 80, 60, 640, 180)->Add<UiImage>();
    panel->color = kMidGrey;
    renderer.BeginFrame(Color::White());
    ui.Draw(renderer);
    const std::vector<int> px = FrameSums(renderer);
    ASSERT_FALSE(px.empty());
    int differing = 0;
    // The loop covers exactly the panel's rect and compares each pixel with (90, 70), which is on
    // the panel but outside the text's rect. A difference of up to 3 in the channel sum is taken
    // as rounding.
    for (int y = 60; y < 240; ++y)
        for (int x = 80; x < 720; ++x)
            differing += std::abs(px[y * 1280 + x] - px[70 * 1280 + 90]) > 3;
    EXPECT_EQ(differing, 0)
        << "no glyph, outline or shadow pixel shows through an opaque panel above the text";
}

// Outline and shadow are cut from a wider copy of the glyphs; wrapped, that copy must break into the
// same lines as the glyphs and line up with them, or a dark double of the text shows beside it.
TEST_F(DrawTest, WrappedTextKeepsItsOutlineAndShadowUnderItsGlyphs) {
    if (!renderer.Text().Available()) GTEST_SKIP() << "no fonts";
    TextRenderer& fonts = renderer.Text();
    // The text renderer is called directly, with no widget or canvas. White glyphs over a black
    // outline and shadow on mid grey put each part in its own range of channel sums.
    TextStyle style;
    style.size = 23;
    style.color = Color::White();
    style.outline = 3;
    style.outlineColor = Color::Black();
    style.shadowOffset = {0, 3};
    style.shadowColor = Color::Black();
    style.align = TextAlign::Center;
    const std::string texts[] = {"Fires an energy beam from your hands.", "The next bottle comes sooner.",
                                 "Stars rain down on the field around you.",
                                 "Throws shurikens at enemies in reach."};
    const int widths[] = {220, 240, 260};
    for (const std::string& text : texts)
        for (int width : widths) {
            style.wrapWidth = width;
            renderer.BeginFrame(kMidGrey);
            fonts.Draw(renderer.Sdl(), text, {640, 100}, style);
            const std::vector<int> px = FrameSums(renderer);
            ASSERT_FALSE(px.empty());
            // Every dark pixel is outline or shadow: a glyph pixel lies within the outline plus the drop.
            const int reach = style.outline + static_cast<int>(style.shadowOffset.y) + 1;
            int stray = 0, darkMinX = 1280, darkMaxX = -1, inkMinX = 1280, inkMaxX = -1;
            // The margin of reach on each side keeps the neighbour search below inside the frame,
            // so it needs no bounds checks.
            for (int y = reach; y < 720 - reach; ++y)
                for (int x = reach; x < 1280 - reach; ++x) {
                    const int v = px[y * 1280 + x];
                    if (v > 700) inkMinX = std::min(inkMinX, x), inkMaxX = std::max(inkMaxX, x);
                    // Blended edge pixels and the grey ground fall between the two limits and
                    // count as neither ink nor dark.
                    if (v > 60) continue;
                    darkMinX = std::min(darkMinX, x), darkMaxX = std::max(darkMaxX, x);
                    bool nearInk = false;
                    // Searches the 15 x 15 square around the dark pixel and stops at the first
                    // glyph pixel. A copy wrapped into other lines would leave dark pixels with no
                    // glyph in that square.
                    for (int dy = -reach; dy <= reach && !nearInk; ++dy)
                        for (int dx = -reach; dx <= reach && !nearInk; ++dx)
                            nearInk = px[(y + dy) * 1280 + x + dx] > 700;
                    stray += !nearInk;
                }
            // Without ink the bounds keep their start values, 1280 and -1, and this fails before
            // the margins are worked out from them.
            ASSERT_GE(inkMaxX, inkMinX) << text;
            EXPECT_EQ(stray, 0) << "dark pixels away from the glyphs: '" << text << "' wrapped at " << width;
            // The shadow drops straight down, so sideways only the outline sticks out, and by the
            // same amount left and right. A copy shifted against the glyphs widens one margin and
            // narrows the other.
            const int left = inkMinX - darkMinX, right = darkMaxX - inkMaxX;
            EXPECT_LE(std::abs(left - right), 1)
                << "the outline sits evenly around '" << text << "' wrapped at " << width << ": " << left
                << " left, " << right << " right";
        }
}

// ---- the demo screen ----

class DemoScreen : public DrawTest {
  protected:
    // The widgets the test drives once the screen is built; they are null until BuildPauseMenu has
    // run. The other widgets stay local to the build functions.
    UiButton* resume = nullptr;
    UiButton* restart = nullptr;
    UiButton* quit = nullptr;
    UiDropdown* quality = nullptr;

    // Adds the text to an entity the caller has already made, and returns it so that bold or a
    // colour can be set in the same statement.
    UiText* Label(Entity* parent, const std::string& text, int size, TextAlign align = TextAlign::Left) {
        auto* t = parent->Add<UiText>();
        t->text = text;
        t->fontSize = size;
        t->alignment = align;
        return t;
    }
    Entity* Placed(Component* parent, const char* name, Vec2 anchor, Vec2 pos, Vec2 size) {
        return Placed(&parent->entity(), name, anchor, pos, size);
    }
    // Creates the entity under parent and places its rect relative to an anchor given as fractions
    // of the parent. The offsets used below point inward: negative y from an anchor at y 1,
    // positive from one at y 0.
    Entity* Placed(Entity* parent, const char* name, Vec2 anchor, Vec2 pos, Vec2 size) {
        Entity* go = world.CreateObject(name, parent);
        go->Add<RectTransform>()->Place(anchor, pos, size);
        return go;
    }
    // With the maximum at 100, values read as percentages: 65 fills 0.65 of the bar.
    UiSlider* Bar(Entity* go, Gradient gradient, float value) {
        auto* s = go->Add<UiSlider>();
        s->fillGradient = std::move(gradient);
        s->maxValue = 100;
        s->value = value;
        return s;
    }

    void BuildHud() {
        const Gradient health(
            {{Color::Hex(0xE5383B), 0}, {Color::Hex(0xF4C430), 0.5f}, {Color::Hex(0x4CC26A), 1}});
        Entity* hp = Placed(canvas, "Hp", {0, 1}, {24, -24}, {360, 32});
        Bar(hp, health, 65);
        Label(world.CreateObject("HpText", hp), "65 / 100", 18, TextAlign::Center)->bold = true;
        Entity* xp = Placed(canvas, "Xp", {0, 1}, {24, -64}, {360, 16});
        Bar(xp, Gradient::Solid(Color::Hex(0x4FC3F7)), 40);
        Label(Placed(canvas, "Level", {0, 1}, {396, -52}, {120, 40}), "Lv 7", 24)->bold = true;
        // 307 seconds split into 5 minutes and 7 seconds, so both halves of the clock are single
        // digits that go through Padded.
        const int seconds = 307;
        Label(Placed(canvas, "Timer", {0.5f, 1}, {0, -18}, {240, 56}),
              TextFormat::Padded(seconds / 60) + ":" + TextFormat::Padded(seconds % 60), 44,
              TextAlign::Center)
            ->bold = true;
        Entity* gold = Placed(canvas, "Gold", {1, 1}, {-24, -24}, {200, 40});
        auto* coin = Placed(gold, "Coin", {0, 0.5f}, {0, 0}, {34, 34})->Add<UiImage>();
        coin->color = Color::Hex(0xF2B233);
        // Half of the 34 px side, which turns the square into a disc.
        coin->cornerRadius = 17;
        coin->borderWidth = 3;
        coin->borderColor = Color::Hex(0xA86B12);
        coin->shading = 1;
        Label(Placed(gold, "Amount", {1, 0.5f}, {0, 0}, {150, 40}), "1,250", 28, TextAlign::Right)->bold =
            true;
    }

    void BuildPauseMenu() {
        // Order 10 puts the menu above the HUD's canvas. Inside it the dimming layer is made
        // first, so the panel, a later sibling, draws over it, and its alpha of 0.55 lets the HUD
        // show through.
        Canvas* menu = MakeCanvas(10, "Menu");
        auto* dim = world.CreateObject("Dim", &menu->entity())->Add<UiImage>();
        dim->entity().Add<RectTransform>()->Stretch();
        dim->color = {0.02f, 0.03f, 0.06f, 0.55f};
        Entity* panel = Placed(menu, "Panel", {0.5f, 0.5f}, {0, 0}, {580, 500});
        panel->Add<UiImage>()->ApplyPanelStyle();

        auto* title =
            Label(Placed(panel, "Title", {0.5f, 1}, {0, -22}, {440, 60}), "PAUSED", 42, TextAlign::Center);
        title->bold = true;
        title->color = kDefaultTheme.accent;
        Placed(panel, "Rule", {0.5f, 1}, {0, -92}, {500, 2})->Add<UiImage>()->color =
            kDefaultTheme.panelBorder;

        auto* music = Placed(panel, "Music", {0, 1}, {50, -118}, {220, 40})->Add<UiToggle>();
        music->label = "Music";
        music->isOn = true;
        auto* sound = Placed(panel, "Sound", {0, 1}, {310, -118}, {220, 40})->Add<UiToggle>();
        sound->label = "Sound";

        Label(Placed(panel, "VolumeLabel", {0, 1}, {50, -180}, {140, 36}), "Volume", 24)->color =
            kDefaultTheme.mutedText;
        auto* volume = Bar(Placed(panel, "Volume", {0, 1}, {200, -188}, {330, 22}),
                           Gradient::Solid(kDefaultTheme.accent), 70);
        // Bar does not touch interactable, so the one slider meant to be moved and not just read
        // sets it here.
        volume->interactable = true;

        Label(Placed(panel, "QualityLabel", {0, 1}, {50, -236}, {140, 44}), "Quality", 24)->color =
            kDefaultTheme.mutedText;
        quality = Placed(panel, "Quality", {0, 1}, {200, -236}, {330, 46})->Add<UiDropdown>();
        quality->options = {"Low", "Medium", "High"};
        quality->value = 2;

        // Buttons hang from the middle of the panel's lower edge. Columns are 260 px apart for a
        // width of 240 and rows 82 px apart for a height of 64, leaving gaps of 20 and 18 px.
        auto button = [&](const char* name, Vec2 pos, const char* text) {
            auto* b = Placed(panel, name, {0.5f, 0}, pos, {240, 64})->Add<UiButton>();
            b->label = text;
            return b;
        };
        resume = button("Resume", {-130, 112}, "Resume");
        restart = button("Restart", {130, 112}, "Restart");
        quit = button("Quit", {-130, 30}, "Quit");
        quit->color = Color::Hex(0xD9483B);
        UiButton* revive = button("Revive", {130, 30}, "Revive (0)");
        revive->color = Color::Hex(0x45BF64);
        revive->interactable = false;
    }

    // Paints straight to the SDL renderer between the painter's Begin and End, so it must run
    // after BeginFrame and before ui.Draw, or it would be wiped or cover the widgets.
    void PaintBackdrop() {
        UiPainter p;
        p.Begin(renderer.Sdl());
        for (int i = 0; i < 14; ++i) {
            // The remainders scatter the blobs with no random numbers, so the picture is the same
            // on every run. For i = 4 they give x 236, y 124 and r 48, a blob 96 px wide.
            const float x = static_cast<float>((i * 379) % 1280), y = static_cast<float>((i * 211) % 720);
            const float r = 30.0f + (i * 17) % 50;
            p.FillRoundedRect({x, y, r * 2, r * 1.6f}, r, Color::Hex(0x2C4222), Color::Hex(0x1A2814));
        }
        p.FillRoundedRect({620, 330, 44, 44}, 22, Color::Hex(0xE8C07A), Color::Hex(0xB5884A));
        p.End();
    }

    void Shoot(const char* path) {
        renderer.BeginFrame(kBackground);
        PaintBackdrop();
        ui.Draw(renderer);
        EXPECT_TRUE(renderer.SavePng(path));
    }
};

TEST_F(DemoScreen, PauseMenuOverTheHud) {
    BuildHud();
    BuildPauseMenu();
    // Quit held down by the mouse, Restart under a hovering pointer, Resume under keyboard focus.
    const RectF q = quit->ScreenRect();
    // The move and the press arrive in one frame and no release follows, so Quit stays pressed for
    // the screenshot.
    Frame({MouseMove({q.x + q.w / 2, q.y + q.h / 2}), MouseButton({q.x + q.w / 2, q.y + q.h / 2}, true)});
    EXPECT_EQ(quit->State(), SelectionState::Pressed);
    // The mouse is over Quit, so the hover on Restart is set by calling the handler directly; one
    // pointer could not show both.
    restart->OnPointerEnter();
    // Focus comes after the mouse press because a pointer press clears it.
    ui.SetFocus(resume);
    Shoot("/tmp/ui_demo.png");
    EXPECT_FALSE(IsBackground(At(640, 360))) << "the panel covers the middle";

    quality->Show();
    // Dropping the focus keeps its ring out of the second picture, which is about the open list.
    ui.SetFocus(nullptr);
    Shoot("/tmp/ui_demo_dropdown.png");
    const RectF list = quality->ListRect();
    EXPECT_FALSE(IsBackground(At(static_cast<int>(list.x + 20), static_cast<int>(list.y + list.h - 8))));
}

} // namespace
} // namespace uitest
