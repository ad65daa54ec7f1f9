// Sprite batching cost: 5,000 sprites in view, the batch build (sort + vertex generation) per sprite,
// and the draw calls it takes; then a frame of a real run at game minute 20 (the built-in player,
// drawn offscreen) and the renderer calls and batches it makes. Run by hand: build/bench/bench_render
#include "app/autoplay/AutoPlayer.h"
#include "content/Boot.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/DrawCalls.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteBatch.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

using namespace engine;

constexpr int kSprites = 5000;

struct Scene {
    TextureAtlas atlas;
    std::vector<LookId> looks;
    Camera2D camera;

    Scene() {
        for (int i = 0; i < 24; ++i) {
            LookDef def;
            def.name = "enemy" + std::to_string(i);
            // Sizes cycle through 16, 24 and 32, eight looks of each.
            def.width = def.height = 16 + (i % 3) * 8;
            def.shapes = {
                Figure::Circle({def.width * 0.5f, def.height * 0.5f}, def.width * 0.4f, Color::Hex(0x40a040))
                    .WithOutline(Color::Black())
                    .WithShading(0.5f)};
            looks.push_back(atlas.Register(def));
        }
        // Built once all 24 looks are registered and their ids stored.
        atlas.Build();
        camera.orthographicSize = 12;
        camera.viewportWidth = 1280;
        camera.viewportHeight = 720;
    }

    // Sprites spread over the view, `orders` sorting orders, mirrored and rotated ones mixed in.
    void Fill(SpriteBatch& batch, int orders, bool rotate = true) const {
        batch.Clear();
        for (int i = 0; i < kSprites; ++i) {
            // 37 shares no factor with 400, nor 53 with 220, so the positions walk over the whole
            // grid in a scattered order and repeat only after 4,400 sprites. Sprite 1 lands at
            // (-16.3, -5.7).
            const float x = -20.0f + (i * 37 % 400) * 0.1f, y = -11.0f + (i * 53 % 220) * 0.1f;
            const float sx = (i % 5 == 0) ? -1.0f : 1.0f;
            // The multiplier keeps neighbours from arriving in sorting order: with 4 orders they
            // come as 0, 3, 2, 1, so the sort has work to do.
            batch.Add(looks[i % looks.size()], AffineTRS({x, y}, rotate ? (i % 7) * 0.1f : 0.0f, {sx, 1.0f}),
                      Color::White(), i % 2 == 0, (i * 7919) % orders);
        }
    }
};

// Built on first use and then shared read-only, so the atlas is made once however often the
// benchmarks call this.
const Scene& SharedScene() {
    static Scene scene;
    return scene;
}

void BM_BatchBuild(benchmark::State& state) {
    const Scene& scene = SharedScene();
    const int orders = static_cast<int>(state.range(0));
    SpriteBatch batch;
    int calls = 0;
    for (auto _ : state) {
        // Refilling is left out of the time, since Build must start from an unsorted batch on each
        // pass.
        state.PauseTiming();
        scene.Fill(batch, orders);
        state.ResumeTiming();
        calls = batch.Build(scene.atlas, scene.camera);
        benchmark::DoNotOptimize(batch.Vertices());
    }
    state.counters["draw_calls"] = calls;
    // Sprites per second, inverted to time per sprite: a 2 ms build shows as 400n.
    state.counters["ns_per_sprite"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kSprites,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["visible"] = static_cast<double>(batch.VisibleCount());
}
BENCHMARK(BM_BatchBuild)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMicrosecond);

// Submission included, on the offscreen software renderer (what screenshots use).
void BM_BatchDrawSoftware(benchmark::State& state) {
    // A scene of its own, not the const shared one, because its atlas gets attached to a renderer.
    // Being static, it outlives the local renderer.
    static Scene scene;
    Renderer renderer;
    RendererConfig config;
    config.offscreen = true;
    config.width = 1280;
    config.height = 720;
    if (!renderer.Open(config)) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    renderer.AttachAtlas(&scene.atlas);
    SpriteBatch batch;
    int calls = 0;
    for (auto _ : state) {
        // Unlike in BM_BatchBuild, the filling is timed here, so the time per sprite covers fill,
        // build, submission and present.
        scene.Fill(batch, 4, state.range(0) != 0);
        renderer.BeginFrame(Color::Black());
        calls = batch.Draw(renderer.Sdl(), scene.atlas, scene.camera);
        renderer.Present();
    }
    state.counters["draw_calls"] = calls;
    state.counters["ns_per_sprite"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kSprites,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    renderer.AttachAtlas(nullptr);
}
// Arg: 1 = some sprites rotated (triangle rasteriser), 0 = all axis-aligned (SDL's rectangle path).
BENCHMARK(BM_BatchDrawSoftware)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// 2,000 outlined damage numbers in view: string textures (two copies a number) against glyph quads
// of one batch. Args: 0 = copies, 1 = batch; 0 = offscreen software, 1 = a hidden window through
// SDL's default renderer (needs a display).
void BM_DamageNumbers(benchmark::State& state) {
    Renderer renderer;
    RendererConfig config;
    config.offscreen = state.range(1) == 0;
    config.hidden = true;
    if (!renderer.Open(config)) {
        state.SkipWithError("no renderer of that kind here");
        return;
    }
    // The label names the driver that was opened, so results from different backends are not mixed
    // up.
    state.SetLabel(renderer.DriverName());
    TextureAtlas atlas;
    // No looks are registered: this benchmark draws text alone.
    atlas.Build();
    renderer.AttachAtlas(&atlas);
    const Camera2D camera = SharedScene().camera;
    std::vector<std::string> numbers;
    // 40 strings from -25 to -688, each used 50 times a frame, as equal damage values recur in a
    // crowd.
    for (int i = 0; i < 40; ++i)
        numbers.push_back("-" + std::to_string(25 + i * 17));
    TextStyle style;
    style.bold = true;
    style.outline = 1;
    style.outlineColor = Color(0, 0, 0, 0.85f);
    style.align = TextAlign::Center;
    style.anchorY = 0.5f;
    SpriteBatch batch;
    TextRenderer& text = renderer.Text();
    std::uint64_t calls = 0;
    for (auto _ : state) {
        renderer.BeginFrame(Color::Black());
        // The counter keeps running, so the calls of one frame are the difference from here to
        // after Present.
        const std::uint64_t before = DrawCallsIssued();
        batch.Clear();
        // Trimmed while the batch is empty, before this frame's numbers are added.
        text.TrimGlyphs();
        for (int i = 0; i < 2000; ++i) {
            const Vec2 at{-20.0f + (i * 37 % 400) * 0.1f, -11.0f + (i * 53 % 220) * 0.1f};
            // Five heights from 0.4 to 0.6. As 5 divides 40, each string keeps one height, so a
            // frame holds 40 distinct pairs of text and size.
            const float height = 0.4f + (i % 5) * 0.05f;
            const std::string& n = numbers[i % numbers.size()];
            if (state.range(0))
                text.AddWorldToBatch(batch, renderer.Sdl(), camera, n, at, height, style);
            else
                text.DrawWorld(renderer.Sdl(), camera, n, at, height, style);
        }
        // The copy path has already drawn each number in the loop. The batch path has only
        // collected quads and submits them here.
        if (state.range(0)) batch.Draw(renderer.Sdl(), atlas, camera);
        renderer.Present();
        calls = DrawCallsIssued() - before;
    }
    state.counters["renderer_calls"] = static_cast<double>(calls);
    // The atlas is declared after the renderer and so destroyed first. Detaching keeps the
    // renderer from holding a pointer to it.
    renderer.AttachAtlas(nullptr);
}
BENCHMARK(BM_DamageNumbers)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond);

// A seeded run played by the built-in player up to game minute 20, with an offscreen picture.
class MinuteTwentyRun {
  public:
    MinuteTwentyRun() {
        PlatformConfig config;
        config.headless = true;
        config.seed = 7;
        config.screenshotPath = "unused.png"; // asks for the offscreen renderer; never written
        log::SetQuiet(true);
        m_platform = std::make_unique<Platform>(config);
        content::BootOptions boot;
        boot.addPlayer = app::AttachAutoPlayer;
        content::RegisterContent(*m_platform, boot);
        // On failure m_ready stays false and the game is never started.
        if (!m_platform->Open()) return;
        content::StartGame(*m_platform, boot);
        World& world = m_platform->world();
        // 20 minutes take about 72,000 ticks of 1/60 s. The guard ends the loop if game time stops
        // advancing, for example while the game is paused.
        for (int guard = 0; world.time().time < 20 * 60 && guard < 400000; ++guard) {
            m_platform->input().BeginFrame();
            world.Tick(1.0f / 60.0f);
            m_platform->input().EndFrame();
        }
        m_ready = m_platform->renderer() != nullptr;
    }
    bool Ready() const { return m_ready; }
    RenderSystem& Render() { return m_platform->render(); }
    // Call only when Ready() is true, as the renderer pointer may be null otherwise.
    Renderer& Screen() { return *m_platform->renderer(); }

  private:
    std::unique_ptr<Platform> m_platform;
    bool m_ready = false;
};

void BM_RunFrameAtMinute20(benchmark::State& state) {
    // The library may call this function several times while it settles the iteration count. The
    // static keeps the 20 minutes from being played again.
    static MinuteTwentyRun run;
    if (!run.Ready()) {
        state.SkipWithError("the run did not open an offscreen renderer");
        return;
    }
    // Nothing ticks the world here, so every pass draws the same moment of the run.
    for (auto _ : state) {
        run.Render().DrawFrame();
        run.Screen().Present();
    }
    const RenderStats& stats = run.Render().Stats();
    // Static for the same reason as the run: the summary line is printed once.
    static bool printed = false;
    if (!printed)
        std::printf("minute 20 frame: %d renderer calls, %d batches (%zu sprites, %zu texts)\n",
                    stats.drawCalls, stats.worldBatches, stats.spritesDrawn, stats.textsDrawn);
    printed = true;
    state.counters["renderer_calls"] = stats.drawCalls;
    state.counters["batches"] = stats.worldBatches;
}
BENCHMARK(BM_RunFrameAtMinute20)->Unit(benchmark::kMillisecond);

} // namespace
