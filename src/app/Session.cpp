#include "app/Session.h"

#include <chrono>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace app {

struct Session::Impl {
    Options options;
    engine::World world;
    double frameSeconds = 0; // CPU time spent in frames, for the summary
    long long frames = 0;
};

Session::Session(const Options& options) : m_impl(std::make_unique<Impl>()) { m_impl->options = options; }
Session::~Session() = default;

bool Session::Start() {
    Impl& s = *m_impl;
    if (s.options.seed) s.world.random().Seed(*s.options.seed);
    s.world.RegisterScene(0, "Menu", [](engine::World&) {});
    s.world.LoadSceneNow(0);
    return true;
}

int Session::Run() {
    Impl& s = *m_impl;
    const float frame = 1.0f / 60.0f;
    const double limit = s.options.minutes ? *s.options.minutes * 60.0 : 1e300;
    while (!s.world.QuitRequested() && s.world.time().time < limit) {
        auto t0 = std::chrono::steady_clock::now();
        s.world.Tick(frame);
        s.frameSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        ++s.frames;
        if (!s.options.headless && !s.options.minutes) break; // the window loop arrives with the platform
    }
    int total = static_cast<int>(s.world.time().time);
    std::printf("summary: time %02d:%02d kills %d level %d gold %d frames %lld frame-cost %.3f ms\n", total / 60,
                total % 60, 0, 1, 0, s.frames, s.frames ? s.frameSeconds * 1000.0 / s.frames : 0.0);
    return 0;
}

} // namespace app
