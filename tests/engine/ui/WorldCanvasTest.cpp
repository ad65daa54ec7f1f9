// World-space canvases: bars that hang under objects, seen through the render system's camera, under
// the HUD; plus the screenshot /tmp/world_ui.png of a few of them with a panel over one.
#include <atomic>
#include <cstdlib>
#include <functional>
#include <new>
#include <optional>

#include "UiTestSupport.h"
#include "engine/render/CameraFollow.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiPainter.h"

// Counts operator new while `g_counting` is set, to pin "no allocation per frame" for the UI pass.
// The pair below goes to malloc/free together, which GCC cannot see from its call sites.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
namespace {
// Checks how world-space canvases are projected, drawn, culled and hit by the pointer, by
// comparing their rects and reading pixels back from an offscreen frame. The fixture joins a
// renderer, a render system whose hook draws the UI, and a follow camera; its helpers hang a
// canvas or slider under an object. Tests then move things, draw, and sample points worked out
// from 72 px per unit. Frame() lets the UI take in input and the camera, while Draw() makes the
// picture that At() reads. The flag and counter here serve the replaced operator new, switched on
// by one test to show that steady frames allocate nothing.
std::atomic<bool> g_counting{false};
std::atomic<long> g_allocations{0};

// Returns null on failure and leaves throwing to the caller. A request for 0 bytes becomes 1,
// because malloc(0) may return null and the throwing forms would take that for a failed
// allocation.
void* CountedAlloc(std::size_t size) noexcept {
    // Relaxed order is enough, as the count guards no other data; being atomic keeps it exact if
    // several threads allocate.
    if (g_counting.load(std::memory_order_relaxed)) g_allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
void* CountedAllocOrThrow(std::size_t size) {
    if (void* p = CountedAlloc(size)) return p;
    throw std::bad_alloc();
}
} // namespace

// Every unaligned form, so that no block crosses between these and the sanitizer's own.
void* operator new(std::size_t size) {
    return CountedAllocOrThrow(size);
}
void* operator new[](std::size_t size) {
    return CountedAllocOrThrow(size);
}
// The nothrow forms hand back null where the plain ones throw, but count in the same way.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return CountedAlloc(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return CountedAlloc(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
// The sized forms drop the size, since free needs just the pointer.
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}

namespace uitest {
namespace {

const Color kGround = Color::Hex(0x203018);

/// Counts its draws; stands in for any widget where only "was it drawn" matters.
struct DrawCounter : Behaviour<DrawCounter, UiElement> {
    // Set this before the first draw, as Draw writes through it.
    int* draws = nullptr;
    void Draw(UiDrawContext&, const RectF&) override { ++*draws; }
};

// A 1280 x 720 offscreen frame through a follow camera at the origin showing 10 units vertically
// (72 px per unit), with the UI drawn by the render system's hook as in the game.
class WorldCanvasTest : public UiTest {
  protected:
    TextureAtlas atlas;
    Renderer renderer;
    std::optional<RenderSystem> render;
    CameraFollow* camera = nullptr;

    void SetUp() override {
        // The last argument 0 keeps a driver already chosen in the environment. It has to be set
        // before SDL's video starts, which reads it then.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        UiTest::SetUp();
        RendererConfig config;
        config.offscreen = true;
        ASSERT_TRUE(renderer.Open(config));
        render.emplace(&renderer, atlas);
        render->autoRender = false;
        render->clearColor = kGround;
        render->SetUiHook([this](Renderer& r, const Camera2D&) { ui.Draw(r); });
        render->Attach(world);
        camera = world.CreateObject("Main Camera")->Add<CameraFollow>();
        // Half the height of the view: 720 px / (2 * 5) gives the 72 px per unit that the expected
        // pixels below rest on.
        camera->orthographicSize = 5;
    }
    // The render system is attached to the world and holds a pointer to the renderer, so it goes
    // first, while both still exist.
    void TearDown() override { render.reset(); }

    Entity* Actor(const char* name, Vec2 at, Entity* parent = nullptr) {
        Entity* go = world.CreateObject(name, parent);
        go->transform.SetPosition({at.x, at.y, 0});
        return go;
    }

    /// A 100 x 14 reference px world canvas hanging one unit under `owner`.
    Canvas* HangingCanvas(Entity* owner, float pixelsPerUnit) {
        Entity* go = world.CreateObject("HealthBar", owner);
        go->transform.SetLocalPosition({0, -1, 0});
        auto* canvas = go->Add<Canvas>();
        canvas->renderMode = CanvasRenderMode::WorldSpace;
        canvas->referenceResolution = {100, 14};
        // The scale on screen is the camera's px per unit divided by this: 72 / 36 = 2 window px
        // per reference px, so the 100 x 14 canvas covers 200 x 28 px.
        canvas->pixelsPerUnit = pixelsPerUnit;
        // The middle of the top edge sits on the object's position, so the canvas grows downwards
        // from there and to both sides equally.
        canvas->pivot = {0.5f, 1.0f};
        return canvas;
    }

    /// A green slider filling a hanging canvas.
    UiSlider* HangingBar(Entity* owner, float pixelsPerUnit, float value = 1.0f) {
        Canvas* canvas = HangingCanvas(owner, pixelsPerUnit);
        Entity* go = world.CreateObject("Fill", &canvas->entity());
        go->Add<RectTransform>()->Stretch();
        auto* slider = go->Add<UiSlider>();
        // One colour along the whole gradient, so the pixel checks for green hold at whatever
        // value the slider has.
        slider->fillGradient = Gradient::Solid(Color::Green());
        slider->value = value;
        return slider;
    }

    void Draw() { render->DrawFrame(); }

    // Reads the whole frame back for one pixel and frees the surface it was given. With no frame
    // it records a failure and returns a default colour, so the test goes on.
    Color At(int x, int y) {
        SDL_Surface* frame = renderer.ReadPixels();
        EXPECT_NE(frame, nullptr);
        if (!frame) return {};
        // The pitch is in bytes and a pixel takes four, hence the division; red sits in bits 16 to
        // 23, green in 8 to 15, blue in 0 to 7.
        const Uint32 px = static_cast<const Uint32*>(frame->pixels)[y * (frame->pitch / 4) + x];
        SDL_FreeSurface(frame);
        return {((px >> 16) & 255) / 255.0f, ((px >> 8) & 255) / 255.0f, (px & 255) / 255.0f, 1};
    }
    // A tolerance of 0.02 is about 5 steps of 255, enough for rounding but far less than the
    // distance to the bar colours.
    bool IsGround(Color c) {
        return std::abs(c.r - kGround.r) < 0.02f && std::abs(c.g - kGround.g) < 0.02f &&
               std::abs(c.b - kGround.b) < 0.02f;
    }
    bool IsGreenFill(Color c) { return c.g > 0.6f && c.r < 0.3f && c.b < 0.3f; }
    // The ground's channels add up to (32 + 48 + 24) / 255, about 0.41, so bare ground does not
    // pass for a track.
    bool IsDarkTrack(Color c) { return c.r + c.g + c.b < 0.3f; }
};

void ExpectRect(const RectF& r, const RectF& want, const char* what) {
    EXPECT_NEAR(r.x, want.x, 0.01f) << what;
    EXPECT_NEAR(r.y, want.y, 0.01f) << what;
    EXPECT_NEAR(r.w, want.w, 0.01f) << what;
    EXPECT_NEAR(r.h, want.h, 0.01f) << what;
}

TEST_F(WorldCanvasTest, LayoutFollowsTheObjectAndTheCamera) {
    Entity* hero = Actor("Hero", {0, 0});
    Canvas* canvas = HangingCanvas(hero, 72); // one reference px per window px at this zoom
    Entity* tick = world.CreateObject("Tick", &canvas->entity());
    tick->Add<RectTransform>()->Place({0, 0}, {2, 2}, {50, 10});

    // Steps build on one another: a change stays in force for the ones after it, so their order
    // matters. In the second, the hero at (2, 1) puts the canvas at (2, 0), which is 640 + 2 * 72
    // = 784 px across; less half of 100 that gives 734.
    struct Step {
        const char* what;
        std::function<void()> change;
        RectF bar, tick;
    };
    const Step steps[] = {
        {"hanging one unit under the hero at the centre", [] {}, {590, 432, 100, 14}, {592, 434, 50, 10}},
        {"hero moved",
         [&] {
             hero->transform.SetPosition({2, 1, 0});
         },
         {734, 360, 100, 14},
         {736, 362, 50, 10}},
        {"camera moved onto the hero",
         [&] {
             camera->transform().SetPosition({2, 1, 0});
         },
         {590, 432, 100, 14},
         {592, 434, 50, 10}},
        {"zoomed in twice",
         [&] { camera->orthographicSize = 2.5f; },
         {540, 504, 200, 28},
         {544, 508, 100, 20}},
        {"hero turned around and mirrored, the bar squashed and tilted: all ignored",
         [&] {
             hero->transform.SetEulerAngles({0, 180, 0});
             hero->transform.SetLocalScale({-1, 1, 1});
             // A zero or negative scale would flatten or flip the bar if the layout used it. The
             // expected rects equal those of the step before.
             canvas->transform().SetLocalScale({0, -2, 0});
             canvas->transform().SetLocalEulerAngles({0, 0, 30});
         },
         {540, 504, 200, 28},
         {544, 508, 100, 20}},
    };
    for (const Step& step : steps) {
        step.change();
        Frame(); // the UI reads the camera at the start of the frame
        SCOPED_TRACE(step.what);
        ExpectRect(canvas->ScreenRect(), step.bar, "canvas");
        ExpectRect(tick->Get<RectTransform>()->ScreenRect(), step.tick, "widget inside");
    }
    // The camera still shows 5 units in 720 px, so 144 px per unit over 72 pixelsPerUnit gives 2.
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 2.0f);
    // The canvas starts at (540, 504) and is 28 px high, so this point is 4 px in from the left
    // and on the bottom edge. Divided by 2 that is x = 2, and y = 0 because canvas y counts up
    // from the bottom.
    const Vec2 inside = canvas->ScreenToCanvas({544, 532});
    EXPECT_NEAR(inside.x, 2, 1e-4f);
    EXPECT_NEAR(inside.y, 0, 1e-4f);
}

TEST_F(WorldCanvasTest, SliderFillDrawsUnderItsObjectInEveryStyle) {
    Entity* hero = Actor("Hero", {-3, 1});
    UiSlider* slider = HangingBar(hero, 36, 0.5f); // 200 x 28 px; left edge at 324 px, the fill ends near 424
    for (ShapeStyle style : {ShapeStyle::Auto, ShapeStyle::Smooth, ShapeStyle::Pixel}) {
        SCOPED_TRACE(testing::Message() << "style " << static_cast<int>(style));
        slider->style = style;
        // Puts the hero back, since the previous style left it at x = 3. The bar then spans
        // 324..524 x 360..388 px, and y = 374 runs through its middle.
        hero->transform.SetPosition({-3, 1, 0});
        Draw();
        EXPECT_TRUE(IsGreenFill(At(360, 374)));
        EXPECT_TRUE(IsGreenFill(At(418, 374)));
        EXPECT_TRUE(IsDarkTrack(At(432, 374))) << "past the value";
        EXPECT_TRUE(IsGround(At(318, 374)));
        EXPECT_TRUE(IsGround(At(640, 374))) << "nothing at the centre of the screen";

        hero->transform.SetPosition({3, 1, 0}); // left edge at 756 px
        Draw();
        EXPECT_TRUE(IsGreenFill(At(790, 374)));
        EXPECT_TRUE(IsGround(At(360, 374))) << "the bar went with the hero";
    }
}

TEST_F(WorldCanvasTest, WorldCanvasesDrawUnderOverlaysWhateverTheirOrder) {
    Entity* hero = Actor("Hero", {0, 1});
    // Sorting orders of 100 here and -5 on the HUD would put the bar on top if the two kinds of
    // canvas were sorted together.
    HangingBar(hero, 36)->entity().FindInParents<Canvas>()->sortingOrder = 100;
    Canvas* hud = MakeCanvas(-5, "Hud");
    MakeChild(hud, "Badge", 620, 350, 40, 40)->Add<UiImage>()->color = {0, 0, 1, 1};
    Draw();
    // The bar spans 540..740 px and the badge covers the part around 640, so the same bar is
    // hidden here and visible at 560.
    EXPECT_GT(At(640, 374).b, 0.9f) << "the HUD covers the bar";
    EXPECT_TRUE(IsGreenFill(At(560, 374)));
}

TEST_F(WorldCanvasTest, DrawsOnlyWhenActiveOnScreenAndSeenByACamera) {
    int draws = 0, hudDraws = 0;
    Entity* hero = Actor("Hero", {0, 1});
    UiSlider* bar = HangingBar(hero, 36);
    // The counter sits on the slider's own entity, so it shares the rect and the active state that
    // decide whether the bar is drawn.
    bar->entity().Add<DrawCounter>()->draws = &draws;
    MakeChild(MakeCanvas(), "HudCounter", 0, 0, 10, 10)->Add<DrawCounter>()->draws = &hudDraws;
    // Resets the count before drawing, so a result of 1 also rules out a bar drawn twice in one
    // frame.
    auto drawn = [&] {
        draws = 0;
        Draw();
        return draws;
    };
    EXPECT_EQ(drawn(), 1);
    hero->Activate(false);
    EXPECT_EQ(drawn(), 0);
    EXPECT_TRUE(IsGround(At(560, 374)));
    hero->Activate(true);
    EXPECT_EQ(drawn(), 1);
    EXPECT_TRUE(IsGreenFill(At(560, 374)));

    struct Place {
        float x;
        int draws;
    };
    // Distance in units from the centre to the side of the view, about 8.89. A hero there has half
    // of its bar in sight, so it must draw. The bar is 200 / 72 = 2.78 units wide, so 3 units
    // further out its near edge is still about 1.6 units outside.
    const float halfView = 640.0f / 72.0f;
    for (const Place& p :
         {Place{halfView, 1}, Place{-halfView, 1}, Place{halfView + 3.0f, 0}, Place{-40, 0}}) {
        hero->transform.SetPosition({p.x, 1, 0});
        EXPECT_EQ(drawn(), p.draws) << "hero at x " << p.x;
    }

    hero->transform.SetPosition({0, 1, 0});
    render->Detach(); // no RenderSystem service: no camera for world canvases
    draws = hudDraws = 0;
    // With the render system detached its hook is out of play, so the frame is begun and the UI
    // drawn by hand.
    renderer.BeginFrame(kGround);
    ui.Draw(renderer);
    EXPECT_EQ(draws, 0);
    EXPECT_EQ(hudDraws, 1) << "overlays do not need a camera";
    // Without a camera the projected rect collapses to no width, so nothing is left at the old
    // place.
    EXPECT_EQ(bar->ScreenRect().w, 0.0f);
}

TEST_F(WorldCanvasTest, PointerPassesThroughUnlessTheCanvasIsInteractable) {
    Entity* hero = Actor("Hero", {0, 1});
    UiSlider* slider = HangingBar(hero, 36, 1.0f); // 540..740 x 360..388 px
    slider->interactable = true;
    Canvas* canvas = slider->entity().FindInParents<Canvas>();
    // Press and release come in separate frames, so the slider would see the button held down if
    // the press reached it.
    Frame({MouseMove({590, 374}), MouseButton({590, 374}, true)});
    Frame({MouseButton({590, 374}, false)});
    EXPECT_EQ(ui.Raycast({590, 374}), nullptr);
    EXPECT_FALSE(ui.IsPointerOverUi());
    // The slider itself is interactable here, so it is the canvas flag that lets the pointer
    // through.
    EXPECT_EQ(slider->value, 1.0f) << "a health bar takes no input";

    canvas->interactable = true;
    Frame({MouseMove({590, 374}), MouseButton({590, 374}, true)});
    Frame({MouseButton({590, 374}, false)});
    EXPECT_TRUE(ui.IsPointerOverUi());
    // The bar starts at 540 px and is 200 px wide: (590 - 540) / 200 = 0.25.
    EXPECT_NEAR(slider->value, 0.25f, 1e-4f) << "dragged at a quarter of the bar's projected rect";
}

TEST_F(WorldCanvasTest, ACopyOfTheHeroGetsItsOwnWorkingBar) {
    Entity* hero = world.CreateTemplate("Hero");
    Canvas* canvas = HangingCanvas(hero, 36);
    auto stretched = [&](const char* name, Color color) {
        Entity* go = world.CreateObject(name, &canvas->entity());
        go->Add<RectTransform>()->Stretch();
        auto* image = go->Add<UiImage>();
        image->color = color;
        image->cornerRadius = 7; // round ends, in whole pixels on a world canvas
        return image;
    };
    stretched("Back", Color::Black());
    UiImage* fill = stretched("Fill", Color::White());
    auto* slider = canvas->entity().Add<UiSlider>();
    slider->fillGradient = Gradient::Solid(Color::Green());
    // A reference between two parts of the template. Cloning has to point it at the copy's own
    // image, or the copies would all drive the template's fill.
    slider->fillImage = fill;

    Entity* a = world.Clone(hero, {-3, 1, 0}, Quat::Identity());
    Entity* b = world.Clone(hero, {3, 1, 0}, Quat::Identity());
    auto* sliderA = a->FindInChildren<UiSlider>();
    auto* sliderB = b->FindInChildren<UiSlider>();
    ASSERT_TRUE(sliderA && sliderB);
    EXPECT_EQ(sliderA->fillImage.Get(), a->transform.Find("HealthBar/Fill")->entity().Get<UiImage>());
    // Copy A's bar spans 324..524 px, so a quarter ends at 374: 340 is filled and 450 shows the
    // black back. Copy B keeps the template's value and stays full.
    sliderA->value = 0.25f;
    Draw();
    EXPECT_TRUE(IsGreenFill(At(340, 374))) << "copy A's bar, a quarter full";
    EXPECT_TRUE(IsDarkTrack(At(450, 374)));
    EXPECT_TRUE(IsGreenFill(At(900, 374))) << "copy B's bar, full";
    // The radius of 7 doubles to 14 px, half the bar's height, so a point 1 px in from the corner
    // at (324, 360) lies outside the round end.
    EXPECT_TRUE(IsGround(At(325, 361))) << "a rounded corner";
    EXPECT_EQ(fill->fillAmount, 1.0f) << "the template is untouched";

    // Destroying one copy must take its canvas along and leave the other's bar as it was.
    world.Destroy(a);
    Frame();
    Draw();
    EXPECT_TRUE(IsGround(At(340, 374)));
    EXPECT_TRUE(IsGreenFill(At(900, 374)));
}

TEST_F(WorldCanvasTest, ManyBarsDrawWithoutAllocatingPerFrame) {
    std::vector<Entity*> mobs;
    for (int i = 0; i < 300; ++i) {
        // A 25 x 12 grid a little wider than the view, so some bars are culled.
        Entity* mob = Actor("Mob", {-12.0f + (i % 25), -5.5f + (i / 25)});
        // At 100 pixelsPerUnit a bar is 72 x 10 px. The values climb from 0.3 to about 0.9, so the
        // fills differ in width.
        HangingBar(mob, 100, 0.3f + 0.002f * i);
        mobs.push_back(mob);
    }
    // Warm-up frames let buffers reach their working size, so that what is counted later is the
    // steady cost of a frame.
    for (int warm = 0; warm < 2; ++warm) {
        ui.BeginFrame(world);
        Draw();
    }
    g_allocations = 0;
    g_counting = true;
    // Writing the pointer to a volatile keeps the compiler from dropping the new and delete as a
    // pair without effect.
    static void* volatile probeBlock;
    probeBlock = ::operator new(16); // the counter is live
    ::operator delete(probeBlock);
    // Takes the probe's count and clears the counter in one step. Had the counter been dead, the
    // zero expected after the loop would prove nothing.
    const long probe = g_allocations.exchange(0);
    for (int frame = 0; frame < 5; ++frame) {
        for (Entity* mob : mobs)
            mob->transform.Translate({0.01f, 0.02f, 0});
        // Mobs and camera both move, so the projected rects are worked out afresh in the counted
        // frames, not reused from the warm-up.
        camera->transform().Translate({0.05f, 0, 0});
        ui.BeginFrame(world);
        Draw();
    }
    // Counting stops before the checks, because the test framework may allocate on its own
    // account.
    g_counting = false;
    EXPECT_EQ(probe, 1);
    EXPECT_EQ(g_allocations.load(), 0);
    // The mob that started at (0, -0.5) is now at (0.05, -0.4), the camera at (0.25, 0): its bar spans
    // 590..662 x 461..471 px, filled a little past half.
    EXPECT_TRUE(IsGreenFill(At(615, 466)));
}

// ---- whole-pixel shapes ----

class PixelPillTest : public WorldCanvasTest {
  protected:
    // Draws straight through a painter on a cleared frame, with no world or canvas involved. End()
    // comes before pixels are read, so queued shapes are out by then.
    void Paint(const std::function<void(UiPainter&)>& paint) {
        renderer.BeginFrame(kGround);
        UiPainter p;
        p.Begin(renderer.Sdl());
        paint(p);
        p.End();
    }
    bool Red(int x, int y) { return At(x, y).r > 0.9f && At(x, y).g < 0.1f; }
};

// A 40 x 10 pill at (100, 100): each end steps in 3, 1, 1 rows from the top and bottom over its first
// three columns, as a 5 px radius covers pixel centres.
TEST_F(PixelPillTest, EndsStepLikeACircleAndTheClipCutsTheRight) {
    float cap = 0;
    // The fractional position rounds to (100, 100). In the first column the pixel centres lie 4.5
    // px from the circle's centre, which leaves sqrt(25 - 20.25), about 2.2 px, up and down: rows
    // 103 to 106.
    Paint([&](UiPainter& p) { cap = p.QueuePixelPill({100.2f, 99.8f, 40, 10}, Color::Red()); });
    // The cap is the number of columns cut at an end; the fourth is already full height.
    EXPECT_EQ(cap, 3.0f);
    struct Probe {
        int x, y;
        bool red;
    };
    const Probe probes[] = {{100, 100, false}, {100, 102, false}, {100, 103, true}, {100, 106, true},
                            {100, 107, false}, {101, 100, false}, {101, 101, true}, {101, 108, true},
                            {101, 109, false}, {103, 100, true},  {103, 109, true}, {120, 100, true},
                            {139, 102, false}, {139, 103, true},  {138, 101, true}, {138, 100, false},
                            {140, 105, false}, {99, 105, false}};
    for (const Probe& q : probes)
        EXPECT_EQ(Red(q.x, q.y), q.red) << q.x << ", " << q.y;

    // The right limit of 120.4 rounds to 120, so column 119 is the last one painted.
    Paint([&](UiPainter& p) { p.QueuePixelPill({100, 100, 40, 10}, Color::Red(), 120.4f); });
    EXPECT_TRUE(Red(119, 100));
    EXPECT_FALSE(Red(120, 105));
    EXPECT_FALSE(Red(139, 105)) << "the right end is clipped away";
}

TEST_F(PixelPillTest, QueuedRectsGoUnderTheNextShape) {
    Paint([](UiPainter& p) {
        p.QueueRect({100, 100, 50, 50}, Color::Red());
        // FillRect draws at once, so the red square queued before it has to be flushed first;
        // otherwise it would come out later and hide the blue.
        p.FillRect({100, 100, 20, 20}, {0, 0, 1, 1});
        p.QueueRect({200, 100, 50, 50}, Color::Red());
        const RectF clip{200, 100, 10, 10};
        p.SetClip(&clip); // the queued rect is already out, unclipped
        p.SetClip(nullptr);
    });
    EXPECT_GT(At(110, 110).b, 0.9f);
    EXPECT_TRUE(Red(140, 140));
    // This point is inside the queued rect but outside the 10 x 10 clip, so it is red if SetClip
    // flushed the queue before taking effect.
    EXPECT_TRUE(Red(240, 140));
}

// ---- the screenshot ----

TEST_F(WorldCanvasTest, Screenshot) {
    struct Actor2 {
        const char* name;
        Vec2 at;
        float radius; // world units
        Color color;
        float health; // 0..1
    };
    const Actor2 actors[] = {
        {"Hero", {0, 0}, 0.45f, Color::Hex(0x4FA3F7), 0.8f},
        {"Mob", {-4, 2}, 0.35f, Color::Hex(0xB85450), 0.6f},
        {"Mob", {3.6f, -1.2f}, 0.35f, Color::Hex(0xB85450), 0.25f},
        {"Mob", {8.7f, 2.4f}, 0.35f, Color::Hex(0xB85450), 0.9f},
        {"Boss", {-2.5f, -2.6f}, 0.8f, Color::Hex(0x8E5BD9), 0.55f},
    };
    const Gradient health(
        {{Color::Hex(0xE5383B), 0}, {Color::Hex(0xF4C430), 0.5f}, {Color::Hex(0x4CC26A), 1}});
    for (const Actor2& a : actors) {
        Entity* go = Actor(a.name, a.at);
        const bool boss = std::string(a.name) == "Boss";
        Canvas* canvas = HangingCanvas(go, boss ? 70 : 100);
        // Hangs the bar 0.12 units below the body's lower edge, whatever its radius.
        go->transform.Find("HealthBar")->SetLocalPosition({0, -a.radius - 0.12f, 0});
        // Taller, to hold both the 16 px bar and the 26 px name plate, with 2 px left over.
        if (boss) canvas->referenceResolution = {180, 44};
        Entity* bar = world.CreateObject("Bar", &canvas->entity());
        bar->Add<RectTransform>()->Place({0.5f, 0}, {0, 0}, {canvas->referenceResolution.x, 16});
        auto* slider = bar->Add<UiSlider>();
        slider->fillGradient = health;
        slider->value = a.health;
        if (a.at.x > 3 && a.at.x < 4) { // this one as the HUD builds bars: images the slider fills
            auto image = [&](const char* name, Color c) {
                Entity* part = world.CreateObject(name, bar);
                part->Add<RectTransform>()->Stretch();
                auto* img = part->Add<UiImage>();
                img->color = c;
                img->cornerRadius = 8;
                return img;
            };
            image("Back", kDefaultTheme.trackColor)->borderWidth = 2;
            UiImage* fill = image("Fill", Color::White());
            fill->shading = 1;
            // With a fill image set, the slider drives that image, so this bar can be compared in
            // the picture with the ones the slider paints itself.
            slider->fillImage = fill;
        }
        if (boss) {
            Entity* name = world.CreateObject("Name", &canvas->entity());
            name->Add<RectTransform>()->Place({0.5f, 1}, {0, 0}, {150, 26});
            name->Add<UiImage>()->ApplyPanelStyle();
            name->Get<UiImage>()->cornerRadius = 8;
            auto* text = world.CreateObject("Text", name)->Add<UiText>();
            text->text = "Bone Tyrant";
            text->fontSize = 20;
            text->bold = true;
        }
    }
    Canvas* hud = MakeCanvas(0, "Hud");
    Entity* panel = MakeChild(hud, "Wave", 250, 150, 260, 110);
    panel->Add<UiImage>()->ApplyPanelStyle();
    auto* title = MakeChild(panel, "Title", 0, 0, 260, 110)->Add<UiText>();
    title->text = "Wave 3";
    title->fontSize = 40;
    title->bold = true;
    title->color = kDefaultTheme.accent;

    // Stand-ins for the sprites: the world pass draws nothing in this scene.
    render->SetUiHook([&](Renderer& r, const Camera2D& cam) {
        // This hook replaces the fixture's, so it must call ui.Draw itself, and last, to keep the
        // UI over the bodies. It refers to locals of this test, so no frame may be drawn after the
        // test returns.
        UiPainter p;
        p.Begin(r.Sdl());
        for (const Actor2& a : actors) {
            const Vec2 c = cam.WorldToScreen(a.at);
            const float rad = a.radius * cam.PixelsPerUnit();
            p.Shadow({c.x - rad * 0.85f, c.y + rad * 0.55f, rad * 1.7f, rad * 0.6f}, rad * 0.3f, 8,
                     {0, 0, 0, 0.4f});
            p.FillRoundedRect({c.x - rad, c.y - rad, rad * 2, rad * 2}, rad,
                              Mix(a.color, Color::White(), 0.25f), Mix(a.color, Color::Black(), 0.3f));
        }
        p.End();
        ui.Draw(r);
    });
    Draw();
    EXPECT_TRUE(renderer.SavePng("/tmp/world_ui.png"));
    // The mob's centre is at (352, 216) and its radius is about 25 px. The probe lies some 32 px
    // away, so the body cannot account for the colour and the panel must.
    EXPECT_FALSE(IsGround(At(380, 200))) << "the panel over the mob at (-4, 2)";
}

} // namespace
} // namespace uitest
