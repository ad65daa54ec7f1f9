/*
 * Wires the engine modules to one World and drives the frame loop. The constructor registers the
 * modules that need no device; Open adds storage, the renderer, the render system and audio, and
 * comes before Run. Run repeats Frame, which takes in events, ticks the world, closes the input
 * frame and calls afterFrame. A headless run polls no events and steps by a fixed time, and a
 * requested screenshot uses the same fixed steps.
 */
#include "engine/platform/Platform.h"

#include <SDL.h>

#include <chrono>

#include "engine/anim/AnimatorSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/GamepadSubsystem.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureAtlas.h"
#include "engine/storage/DataDirectory.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveStore.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UiSystem.h"

namespace engine {

// Declaration order is construction order: the world first, the systems that join it after, and the
// renderer-bound pieces last so they go first.
struct Platform::Modules {
    World world;
    PhysicsWorld physics;
    AnimatorSystem animators{world}; // frame step 6: animators before tweens
    TweenSystem tweens{world};
    Input input;
    std::unique_ptr<AudioSystem> audio;
    std::unique_ptr<Preferences> prefs;
    std::unique_ptr<SaveStore> save;
    TextureAtlas atlas;
    Renderer renderer;
    bool rendererOpen = false;
    // Null until Open creates it. It is handed the renderer and the atlas, so it is declared after
    // both and destroyed before them.
    std::unique_ptr<RenderSystem> render;
    UiSystem ui{&input};
};

Platform::Platform(const PlatformConfig& config) : m_config(config), m_m(std::make_unique<Modules>()) {
    World& w = m_m->world;
    // Seeded before any system joins, and only when the config carries a seed; a seed of 0 counts
    // as given.
    if (config.seed) w.random().Seed(*config.seed);
    w.AddSystem(&m_m->physics);
    w.SetService(&m_m->physics);
    w.SetService(&m_m->input);
    w.SetService(&m_m->atlas);
    m_m->ui.Attach(w);
    // Nothing is ever drawn: what only changes the picture can be left out.
    if (config.headless && config.screenshotPath.empty()) m_m->animators.SetDrawing(false);
}

Platform::~Platform() {
    if (!m_m) return;
    // Scene objects go while every module they talk to still exists.
    m_m->world.DestroyAllObjects();
    m_m->ui.Detach();
    // The render system is missing when Open never ran or gave up at the window.
    if (m_m->render) m_m->render->Detach();
}

bool Platform::Open() {
    Modules& m = *m_m;
    if (m_config.memoryStorage) {
        m.prefs = std::make_unique<Preferences>();
        m.save = std::make_unique<SaveStore>();
    } else {
        const std::filesystem::path dir = DataDirectory::Resolve(m_config.dataDir);
        m.prefs = std::make_unique<Preferences>(dir);
        m.save = std::make_unique<SaveStore>(dir);
    }
    // The world gets raw pointers; Modules keeps ownership, and the world is declared first, so it
    // is destroyed after these stores.
    m.world.SetService(m.prefs.get());
    m.world.SetService(m.save.get());

    // A headless run still needs a renderer when it has a screenshot to write.
    bool wantPicture = !m_config.headless || !m_config.screenshotPath.empty();
    if (wantPicture) {
        RendererConfig rc;
        rc.title = m_config.title;
        rc.width = m_config.width;
        rc.height = m_config.height;
        // Naming a driver turns offscreen off, so a headless picture then goes through a window,
        // kept hidden by the next setting.
        rc.offscreen = m_config.headless && m_config.renderDriver.empty();
        rc.hidden = m_config.headless;
        rc.driver = m_config.renderDriver;
        m.rendererOpen = m.renderer.Open(rc);
        // Only a windowed run fails here. A headless one goes on without a renderer, and
        // TakeScreenshot reports the failure when its moment comes.
        if (!m.rendererOpen && !m_config.headless) {
            log::Error("could not open a window; try --headless");
            return false;
        }
        if (m.rendererOpen) {
            m.atlas.Build();
            m.renderer.AttachAtlas(&m.atlas);
            m.input.SetWindowSize(m.renderer.Width(), m.renderer.Height());
        }
    }
    // Created even without a renderer, with null in its place, so render() has an object to return
    // in headless runs too.
    m.render = std::make_unique<RenderSystem>(m.rendererOpen ? &m.renderer : nullptr, m.atlas);
    m.render->autoRender = !m_config.headless;
    m.render->SetUiHook([this](Renderer& r, const Camera2D&) { m_m->ui.Draw(r); });
    m.render->Attach(m.world);

    // Pads are read from polled events, which a headless run does not poll. The subsystem stays up
    // until SDL quits: the input's pads are closed after this platform is gone.
    if (!m_config.headless)
        StartGamepads(m_config.memoryStorage
                          ? std::filesystem::path{}
                          : DataDirectory::Resolve(m_config.dataDir) / kGamepadMappingsFile);

    AudioOptions ao;
    ao.openDevice = !m_config.headless;
    m.audio = std::make_unique<AudioSystem>(ao);
    m.world.SetService(m.audio.get());
    return true;
}

// Returns false once SDL reports a quit; events still queued behind it are left unread. BeginFrame
// comes before the headless return, so input frames open and close in both modes.
bool Platform::PumpEvents() {
    Modules& m = *m_m;
    m.input.BeginFrame();
    if (m_config.headless) return true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) {
            // Runs before the loop ends, while the world and its objects are still alive.
            if (onQuitRequest) onQuitRequest();
            return false;
        }
        m.input.HandleEvent(e);
    }
    return true;
}

bool Platform::Frame(float realDt) {
    // A quit event ends the run here, without a tick, an EndFrame or an afterFrame call.
    if (!PumpEvents()) return false;
    // The clock starts after event handling and stops right after the tick, so m_frameSeconds
    // leaves out polling and the afterFrame callback.
    auto t0 = std::chrono::steady_clock::now();
    m_m->world.Tick(realDt);
    m_frameSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    ++m_frames;
    m_m->input.EndFrame();
    if (afterFrame) afterFrame();
    // Read after afterFrame, so a quit requested from that callback ends the run with this same
    // frame.
    return !m_m->world.QuitRequested();
}

bool Platform::TakeScreenshot() {
    Modules& m = *m_m;
    if (!m.rendererOpen) {
        log::Error("no offscreen renderer for the screenshot");
        return false;
    }
    m.renderer.BeginFrame(Color::Black());
    m.render->DrawFrame();
    bool ok = m.renderer.SavePng(m_config.screenshotPath);
    if (ok)
        log::Info("screenshot written to " + m_config.screenshotPath);
    else
        log::Error("could not write " + m_config.screenshotPath);
    return ok;
}

bool Platform::Run(const std::function<bool()>& stop) {
    bool shot = !m_config.screenshotPath.empty();
    // A screenshot forces fixed steps even with a window, so the captured moment does not depend
    // on the machine's speed.
    if (m_config.headless || shot) {
        for (;;) {
            // Tested before the frame, so the picture shows the first state at or past the
            // requested time. The small tolerance absorbs rounding in the summed steps: a clock at
            // 0.9999999999 counts as 1 and does not run one frame more.
            if (shot && m_m->world.time().time >= m_config.screenshotAt - 1e-9) return TakeScreenshot();
            if (!Frame(m_config.headlessFrame)) return true;
            // When stop() ends the run before the screenshot time, the picture is taken at once
            // from the current state.
            if (stop && stop()) return !shot || TakeScreenshot();
        }
    }
    Uint64 last = SDL_GetPerformanceCounter();
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    for (;;) {
        Uint64 now = SDL_GetPerformanceCounter();
        // Ticks over ticks per second: 160,000 ticks at 10,000,000 per second give 0.016 s.
        float dt = static_cast<float>((now - last) / freq);
        last = now;
        // The first pass has no earlier frame to measure from, so it leaves no sample. The game
        // time stored is the one before this frame's tick.
        if (m_frames > 0) m_frameTimes.push_back({m_m->world.time().time, dt});
        if (!Frame(dt)) return true;
        if (stop && stop()) return true;
    }
}

World& Platform::world() {
    return m_m->world;
}
PhysicsWorld& Platform::physics() {
    return m_m->physics;
}
TweenSystem& Platform::tweens() {
    return m_m->tweens;
}
AnimatorSystem& Platform::animators() {
    return m_m->animators;
}
Input& Platform::input() {
    return m_m->input;
}
// Dereferences a pointer that Open fills, as render(), prefs() and save() do; call these only
// after Open has returned true.
AudioSystem& Platform::audio() {
    return *m_m->audio;
}
TextureAtlas& Platform::atlas() {
    return m_m->atlas;
}
RenderSystem& Platform::render() {
    return *m_m->render;
}
UiSystem& Platform::ui() {
    return m_m->ui;
}
Preferences& Platform::prefs() {
    return *m_m->prefs;
}
SaveStore& Platform::save() {
    return *m_m->save;
}
// Also null before Open and after a renderer failed to open in a headless run, so callers must
// check it.
Renderer* Platform::renderer() {
    return m_m->rendererOpen ? &m_m->renderer : nullptr;
}

} // namespace engine
