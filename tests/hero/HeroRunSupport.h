#pragma once
// The real run scene, headless, with one hero class played by the built-in player.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/autoplay/AutoPlayer.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "support/RealRun.h"

namespace hero_run {

namespace fs = std::filesystem;

class HeroRun {
  public:
    /// `screenshots`: opens the offscreen renderer too.
    HeroRun(int hero, const std::string& tag, bool screenshots = false) {
        m_dir = fs::temp_directory_path() / ("hb-heroes-" + tag + "-" + std::to_string(::getpid()));
        fs::remove_all(m_dir);
        content::BootOptions boot;
        boot.hero = hero;
        boot.map = 2;
        boot.addPlayer = app::AttachAutoPlayer;
        platform = test_support::BootRun(boot, m_dir, test_support::RunSetup().Picture(screenshots));
        opened = platform != nullptr;
    }
    ~HeroRun() {
        platform.reset();
        fs::remove_all(m_dir);
    }
    HeroRun(const HeroRun&) = delete;
    HeroRun& operator=(const HeroRun&) = delete;

    engine::World& world() { return platform->world(); }
    void Frame() { world().Tick(1.0f / 60.0f); }
    /// Frames until `seconds` more of game time have passed (a pause menu holds the clock: capped).
    void Run(double seconds) {
        const double end = world().time().time + seconds;
        for (int guard = 0; world().time().time < end && guard < 400000; ++guard)
            Frame();
    }

    std::unique_ptr<engine::Platform> platform;
    bool opened = false;

  private:
    fs::path m_dir;
};

using test_support::LiveCopies;

} // namespace hero_run
