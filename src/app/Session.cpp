#include "app/Session.h"

#include <cstdio>

#include "content/Boot.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"

namespace app {

struct Session::Impl {
    Options options;
    std::unique_ptr<engine::Platform> platform;
};

Session::Session(const Options& options) : m_impl(std::make_unique<Impl>()) { m_impl->options = options; }
Session::~Session() = default;

bool Session::Start() {
    Impl& s = *m_impl;
    const Options& o = s.options;
    engine::PlatformConfig config;
    config.headless = o.headless || !o.screenshot.empty();
    config.seed = o.seed;
    config.dataDir = o.dataDir;
    config.screenshotPath = o.screenshot;
    config.screenshotAt = o.screenshotAt;
    if (config.headless) engine::log::SetQuiet(true);
    s.platform = std::make_unique<engine::Platform>(config);
    content::BootOptions boot;
    boot.hero = o.hero;
    boot.map = o.map;
    boot.touch = o.touch;
    boot.debug = o.debug;
    boot.autoplay = o.autoplay;
    content::RegisterContent(*s.platform, boot);
    if (!s.platform->Open()) return false;
    content::StartGame(*s.platform, boot);
    return true;
}

int Session::Run() {
    Impl& s = *m_impl;
    engine::Platform& p = *s.platform;
    const double limit = s.options.minutes ? *s.options.minutes * 60.0 : -1;
    bool ok = p.Run([&] { return limit > 0 && p.world().time().time >= limit; });
    if (s.options.headless || !s.options.screenshot.empty()) {
        content::RunSummary sum = content::Summarize(p);
        int total = static_cast<int>(p.world().time().time);
        std::printf("summary: time %02d:%02d kills %d level %d gold %d frames %lld frame-cost %.3f ms\n", total / 60,
                    total % 60, sum.kills, sum.level, sum.gold, p.Frames(),
                    p.Frames() ? p.FrameSeconds() * 1000.0 / p.Frames() : 0.0);
    }
    return ok ? 0 : 1;
}

} // namespace app
