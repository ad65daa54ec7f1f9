#pragma once
// The real game booted headless straight into a run (hero, map, debug, touch as asked), with
// in-memory input fed by the test, in a temporary data directory of its own.
#include <gtest/gtest.h>

#include <SDL_events.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/Boot.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"

namespace test_support {

/// With HB_WRITE_SHOTS=1, the screen as it stands to docs/shots/`name` (or $HB_SHOT_DIR); needs a
/// platform booted with a picture.
inline void WriteShot(engine::Platform& platform, const char* name) {
    if (!std::getenv("HB_WRITE_SHOTS")) return;
    const char* env = std::getenv("HB_SHOT_DIR");
    const std::filesystem::path out =
        env ? std::filesystem::path(env) : std::filesystem::path(HB_SOURCE_DIR) / "docs/shots";
    engine::Renderer* r = platform.renderer();
    ASSERT_NE(r, nullptr);
    r->BeginFrame(engine::Color::Black());
    platform.render().DrawFrame();
    EXPECT_TRUE(r->SavePng((out / name).string()));
}

class RealRun : public ::testing::Test {
  protected:
    void TearDown() override {
        platform.reset();
        std::filesystem::remove_all(dir);
    }
    /// Boots into the run; `keepData` keeps the data directory of an earlier boot of this test.
    /// With `picture`, an offscreen renderer for WriteShot.
    void Boot(content::BootOptions boot, bool keepData = false, bool picture = false) {
        platform.reset();
        dir = std::filesystem::temp_directory_path() /
              ("hb-run-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        if (!keepData) std::filesystem::remove_all(dir);
        engine::PlatformConfig config;
        config.headless = true;
        config.seed = 5;
        config.dataDir = dir.string();
        if (picture) config.screenshotPath = (dir / "unused.png").string();
        platform = std::make_unique<engine::Platform>(config);
        content::RegisterContent(*platform, boot);
        ASSERT_TRUE(platform->Open());
        content::StartGame(*platform, boot);
        Frame();
    }
    engine::World& W() { return platform->world(); }
    void Frame(const std::vector<SDL_Event>& events = {}) {
        engine::Input& in = platform->input();
        in.BeginFrame();
        for (const SDL_Event& e : events)
            in.HandleEvent(e);
        W().Tick(1.0f / 60.0f);
        in.EndFrame();
    }
    /// Frames until game time `t` (a debug run keeps the clock going through level-ups).
    void RunTo(double t) {
        for (int guard = 0; W().time().time < t && guard < 400000; ++guard)
            Frame();
    }
    template <class T> T* Find() {
        std::vector<T*> found;
        for (engine::Entity* root : W().Roots())
            root->FindAllInChildren(found, true);
        return found.empty() ? nullptr : found.front();
    }

    std::filesystem::path dir;
    std::unique_ptr<engine::Platform> platform;
};

/// A debug run (the hero cannot fall) of `hero` on `map`.
inline content::BootOptions DebugRun(int map, bool touch = false, int hero = 0) {
    content::BootOptions boot;
    boot.map = map;
    boot.hero = hero;
    boot.debug = true;
    boot.touch = touch;
    return boot;
}

} // namespace test_support
