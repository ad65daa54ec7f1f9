#include "app/Session.h"

#include "app/RunLog.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <string>
#include <vector>

#include "app/autoplay/AutoPlayer.h"
#include "app/autoplay/ShopPlayer.h"
#include "content/Boot.h"
#include "content/meta/PreferenceCheck.h"
#include "content/spawning/SpawnDirectors.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderSystem.h"

namespace app {

namespace {
// Component types by the time their frame calls took, most expensive first.
void PrintProfile(const engine::World& world) {
    std::vector<std::pair<std::string, engine::World::ProfileEntry>> rows;
    for (const auto& [type, entry] : world.Profile())
        rows.emplace_back(type.name(), entry);
    std::sort(rows.begin(), rows.end(),
              [](const auto& a, const auto& b) { return a.second.seconds > b.second.seconds; });
    std::printf("profile: component type, calls, total ms, ns per call\n");
    for (const auto& [name, e] : rows) {
        int status = 0;
        char* pretty = abi::__cxa_demangle(name.c_str(), nullptr, nullptr, &status);
        std::printf("  %-40s %10lld %10.2f %8.0f\n", status == 0 && pretty ? pretty : name.c_str(), e.calls,
                    e.seconds * 1e3, e.calls ? e.seconds * 1e9 / e.calls : 0.0);
        std::free(pretty);
    }
}
volatile std::sig_atomic_t g_stopSignal = 0;
extern "C" void OnStopSignal(int signal) {
    g_stopSignal = signal;
}

// A headless run has no window to close: SIGTERM and SIGINT stand in for it while it runs.
class StopSignals {
  public:
    explicit StopSignals(bool active) : m_active(active) {
        if (!m_active) return;
        g_stopSignal = 0;
        m_term = std::signal(SIGTERM, OnStopSignal);
        m_int = std::signal(SIGINT, OnStopSignal);
    }
    ~StopSignals() {
        if (!m_active) return;
        std::signal(SIGTERM, m_term);
        std::signal(SIGINT, m_int);
    }
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;
    static bool Received() { return g_stopSignal != 0; }

  private:
    bool m_active;
    void (*m_term)(int) = SIG_DFL;
    void (*m_int)(int) = SIG_DFL;
};

// Windowed runs: how evenly frames came during the last minute of game time.
void PrintFramePacing(const engine::Platform& platform) {
    const auto& samples = platform.FrameTimes();
    if (samples.empty()) return;
    const double from = samples.back().gameTime - 60.0;
    std::vector<float> ms;
    for (const auto& f : samples)
        if (f.gameTime >= from) ms.push_back(f.seconds * 1000.0f);
    std::sort(ms.begin(), ms.end());
    const auto at = [&](double q) { return ms[std::min(ms.size() - 1, static_cast<size_t>(q * ms.size()))]; };
    std::printf("frame pacing over the last minute of game time: %zu frames, median %.2f ms, 99th percentile "
                "%.2f ms, worst %.2f ms\n",
                ms.size(), at(0.5), at(0.99), ms.back());
}
// Draw calls of the frames that were drawn (a headless run draws only its screenshot).
void PrintRenderCalls(engine::Platform& platform) {
    const engine::RenderTotals& t = platform.render().Totals();
    if (t.frames == 0) return;
    std::printf("render: %lld frames drawn, mean %.1f renderer calls and %.1f world batches a frame\n",
                t.frames, static_cast<double>(t.drawCalls) / t.frames,
                static_cast<double>(t.worldBatches) / t.frames);
}
} // namespace

struct Session::Impl {
    Options options;
    RunLog runLog; // outlives the platform, which calls into it
    // Null until Start creates it.
    std::unique_ptr<engine::Platform> platform;
};

Session::Session(const Options& options) : m_impl(std::make_unique<Impl>()) {
    m_impl->options = options;
}
// Defined here because unique_ptr can only delete Impl where the type is complete.
Session::~Session() = default;

bool Session::Start() {
    Impl& s = *m_impl;
    const Options& o = s.options;
    engine::PlatformConfig config;
    config.headless = o.headless || !o.screenshot.empty();
    config.seed = o.seed;
    config.dataDir = o.dataDir;
    // Benchmarks and autoplay never touch the player's own saves unless a directory is named.
    config.memoryStorage = config.headless && o.dataDir.empty();
    config.screenshotPath = o.screenshot;
    config.screenshotAt = o.screenshotAt;
    config.renderDriver = o.renderer;
    if (config.headless) engine::log::SetQuiet(true);
    s.platform = std::make_unique<engine::Platform>(config);
    content::BootOptions boot;
    boot.hero = o.hero;
    boot.map = o.map;
    boot.touch = o.touch;
    boot.debug = o.debug;
    if (o.autoplay) boot.addPlayer = app::AttachAutoPlayer;
    if (o.autoplayShop) boot.addShopper = app::AttachShopPlayer;
    content::RegisterContent(*s.platform, boot);
    if (!s.platform->Open()) return false;
    s.platform->world().SetProfiling(o.profile);
    std::string error;
    if (!s.runLog.Start(*s.platform, o.trace, error)) {
        std::fprintf(stderr, "hordebreak: %s\n", error.c_str());
        return false;
    }
    for (const std::string& note : content::CheckPreferences(s.platform->prefs()))
        engine::log::Warn(note);
    content::StartGame(*s.platform, boot);
    return true;
}

int Session::Run() {
    Impl& s = *m_impl;
    engine::Platform& p = *s.platform;
    const double limit = s.options.minutes ? *s.options.minutes * 60.0 : -1;
    // A screenshot run without --minutes is as long as its moment.
    const double length = limit > 0 ? limit : (s.options.screenshot.empty() ? -1 : s.options.screenshotAt);
    // A headless run nobody plays sits on the first level-up menu forever; a run is also never
    // allowed to outlast a generous multiple of its length in frames.
    const bool nobodyChooses = p.config().headless && !s.options.autoplay;
    const double frameCap = nobodyChooses ? length : length * 4 + 60;
    bool capped = false;
    bool atLimit = false;
    const StopSignals signals(p.config().headless);
    bool ok = p.Run([&] {
        if (StopSignals::Received()) {
            // As a window close: save now, and let the next frame end the loop without a picture.
            if (p.onQuitRequest) p.onQuitRequest();
            p.world().RequestQuit();
            return false;
        }
        if (length <= 0) return false;
        capped = p.world().time().time < length && p.world().time().realTime >= frameCap;
        atLimit = (limit > 0 && p.world().time().time >= limit) || capped;
        return atLimit;
    });
    // The end of --minutes leaves the run as its Exit button does: the gold and kills are saved.
    if (atLimit && p.onQuitRequest) p.onQuitRequest();
    if (capped)
        std::printf("note: stopped after %.0f s of frames while the game clock stood on a menu%s\n", frameCap,
                    nobodyChooses ? " (add --autoplay to have the built-in player choose)" : "");
    if (s.options.headless || !s.options.screenshot.empty()) {
        content::RunSummary sum = content::Summarize(p);
        int total = static_cast<int>(p.world().time().time);
        std::printf("summary: time %02d:%02d kills %d level %d gold %d frames %lld frame-cost %.3f ms\n",
                    total / 60, total % 60, sum.kills, sum.level, sum.gold, p.Frames(),
                    p.Frames() ? p.FrameSeconds() * 1000.0 / p.Frames() : 0.0);
        if (const std::string spawning = content::DescribeSpawning(p.world()); !spawning.empty())
            std::printf("spawning: %s\n", spawning.c_str());
        if (const std::string autoplay = app::DescribeAutoplay(p.world()); !autoplay.empty())
            std::printf("autoplay: %s\n", autoplay.c_str());
        std::printf("%s", s.runLog.Report().c_str());
    }
    if (s.options.profile) {
        PrintProfile(p.world());
        PrintFramePacing(p);
        PrintRenderCalls(p);
    }
    return ok ? 0 : 1;
}

} // namespace app
