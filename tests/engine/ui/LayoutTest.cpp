/*
 * Checks how a canvas picks its scale and how anchored rects turn into window pixels. The plain
 * scale test calls the canvas formula directly, while the fixture tests build objects under a
 * canvas, give the UI system a screen size and read the resolved rects back. Offsets go in with y
 * pointing up and in reference units, but the expected rects are y-down window pixels, so each
 * expectation flips y and multiplies by the scale.
 */
#include "UiTestSupport.h"

namespace uitest {
namespace {

void ExpectRect(const RectF& r, float x, float y, float w, float h, const char* what) {
    EXPECT_NEAR(r.x, x, 0.01f) << what;
    EXPECT_NEAR(r.y, y, 0.01f) << what;
    EXPECT_NEAR(r.w, w, 0.01f) << what;
    EXPECT_NEAR(r.h, h, 0.01f) << what;
}

TEST(CanvasScale, ScaleWithScreenSizeBlendsWidthAndHeightLogarithmically) {
    struct Case {
        Vec2 screen;
        float match;
        float scale;
    };
    const Case cases[] = {
        {{1280, 720}, 0.5f, 1.0f},      {{2560, 1440}, 0.5f, 2.0f},      {{1920, 720}, 0.0f, 1.5f},
        {{1920, 720}, 1.0f, 1.0f},      {{1920, 720}, 0.5f, 1.2247449f}, // sqrt(1.5 * 1)
        {{640, 1440}, 0.5f, 1.0f},                                       // half as wide, twice as tall
        {{1280, 1024}, 0.25f, 1.0920f},                                  // 1^0.75 * (1024/720)^0.25
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Canvas::ScaleFor({1280, 720}, c.screen, c.match), c.scale, 1e-4f)
            << c.screen.x << "x" << c.screen.y << " match " << c.match;
    // A zero-sized screen has a width ratio of 0, so the blend cannot be used as it stands; the
    // result must fall back to 1.
    EXPECT_FLOAT_EQ(Canvas::ScaleFor({1280, 720}, {0, 0}, 0.5f), 1.0f) << "no window yet";
}

class LayoutTest : public UiTest {};

// The same anchored layouts on the reference window and on a larger and a wider one.
TEST_F(LayoutTest, AnchorsPivotAndOffsetsScaleWithTheWindow) {
    Canvas* canvas = MakeCanvas();
    auto make = [&](const char* name) {
        return world.CreateObject(name, &canvas->entity())->Add<RectTransform>();
    };

    RectTransform* centred = make("Centred");
    centred->sizeDelta = {200, 100};
    RectTransform* corner = make("TopRight");
    // The rect's own top-right corner sits on the anchor, 20 in from the right and 10 down. At
    // 1280x720 it spans x 1160 to 1260 and starts at y 10.
    corner->Place({1, 1}, {-20, -10}, {100, 50});
    RectTransform* stretched = make("Stretched");
    // The insets run left, bottom, right, top. The rect therefore starts at (10, 40) from the
    // top-left and loses 10 + 30 in width and 20 + 40 in height.
    stretched->Stretch(10, 20, 30, 40);
    RectTransform* bar = make("BottomBar");
    bar->anchorMin = {0, 0};
    bar->anchorMax = {1, 0};
    bar->pivot = {0.5f, 0};
    bar->anchoredPosition = {0, 16};
    // Where the anchors span the parent, the size is added to that span, so -32 leaves 16 on each
    // side. The anchors coincide vertically, so 24 is the plain height.
    bar->sizeDelta = {-32, 24};
    RectTransform* pivoted = make("PivotBottomLeft");
    pivoted->pivot = {0, 0};
    pivoted->sizeDelta = {100, 50};

    struct Window {
        Vec2 size;
        float s;  // expected scale
        float cw; // canvas width in reference units
        float ch;
    };
    // Width grows by 1600/1280 = 1.25 and height by 1, so the default match gives sqrt(1.25 * 1),
    // about 1.118. The canvas then measures about 1431 by 644 reference units.
    const float wide = std::sqrt(1.25f);
    const Window windows[] = {{{1280, 720}, 1, 1280, 720},
                              {{1920, 1080}, 1.5f, 1280, 720},
                              {{1600, 720}, wide, 1600 / wide, 720 / wide}};
    for (const Window& w : windows) {
        ui.SetScreenSize(w.size);
        SCOPED_TRACE(testing::Message() << w.size.x << "x" << w.size.y);
        const float s = w.s, W = w.size.x, H = w.size.y;
        EXPECT_NEAR(canvas->ScaleFactor(), s, 1e-4f);
        ExpectRect(centred->ScreenRect(), W / 2 - 100 * s, H / 2 - 50 * s, 200 * s, 100 * s, "centred");
        ExpectRect(corner->ScreenRect(), W - 120 * s, 10 * s, 100 * s, 50 * s, "top-right");
        ExpectRect(stretched->ScreenRect(), 10 * s, 40 * s, W - 40 * s, H - 60 * s, "stretched");
        ExpectRect(bar->ScreenRect(), 16 * s, H - 40 * s, W - 32 * s, 24 * s, "bottom bar");
        ExpectRect(pivoted->ScreenRect(), W / 2, H / 2 - 50 * s, 100 * s, 50 * s, "pivot bottom-left");
        EXPECT_NEAR(canvas->Size().x, w.cw, 0.01f);
        EXPECT_NEAR(canvas->Size().y, w.ch, 0.01f);
    }
}

TEST_F(LayoutTest, ParentScaleScalesChildrenAboutThePivot) {
    Canvas* canvas = MakeCanvas();
    Entity* panel = world.CreateObject("Panel", &canvas->entity());
    auto* prt = panel->Add<RectTransform>();
    prt->sizeDelta = {400, 200};
    panel->transform.SetLocalScale({2, 2, 1});
    Entity* child = world.CreateObject("Child", panel);
    child->Add<RectTransform>()->Place({0, 0}, {10, 10}, {50, 20});
    Entity* filler = world.CreateObject("Filler", panel); // no RectTransform: fills the parent

    ExpectRect(prt->ScreenRect(), 240, 160, 800, 400, "scaled panel keeps its centre");
    // The panel's bottom-left is at (240, 560) in the window. The doubled offset of 20 puts the
    // child's left at 260 and its bottom at 540, and its doubled height of 40 puts its top at 500.
    ExpectRect(child->Get<RectTransform>()->ScreenRect(), 260, 500, 100, 40, "child offsets scale too");
    UiFrame frame;
    ASSERT_TRUE(RectTransform::Resolve(*filler, frame));
    ExpectRect(RectTransform::ToScreen(frame), 240, 160, 800, 400, "no rect transform");

    panel->transform.SetLocalScale({-1, 1, 1});
    // A negative scale must still give a positive width, because the panel is mirrored about its
    // central pivot and covers the same area.
    ExpectRect(prt->ScreenRect(), 440, 260, 400, 200, "mirrored keeps its area");
}

TEST_F(LayoutTest, ObjectsOutsideACanvasHaveNoRect) {
    Entity* loose = world.CreateObject("Loose");
    auto* rt = loose->Add<RectTransform>();
    UiFrame frame;
    EXPECT_FALSE(RectTransform::Resolve(*loose, frame));
    EXPECT_EQ(rt->ScreenRect().w, 0.0f);
    EXPECT_EQ(rt->GetCanvas(), nullptr);
}

TEST_F(LayoutTest, BeginFrameTakesTheWindowSizeFromInput) {
    Canvas* canvas = MakeCanvas();
    // The canvas reads the new size only through the UI system, which picks it up from the input
    // during the frame.
    input.SetWindowSize(2560, 1440);
    Frame();
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 2.0f);
    EXPECT_EQ(ui.ScreenSize().x, 2560.0f);
}

} // namespace
} // namespace uitest
