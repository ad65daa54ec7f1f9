// The same moments of the real game drawn through SDL's accelerated renderers (GL and GLES2 on SDL's
// offscreen video driver with Mesa) and through the software renderer of the screenshots, compared
// region by region: the menu, a run at 30 s and at 5 min on each map (lights, particles, damage
// numbers), the level-up cards and the results. A renderer that cannot start here skips with a
// message. HB_WRITE_SHOTS=1 keeps a pair of pictures per map in docs/shots (or $HB_SHOT_DIR).
#include <gtest/gtest.h>

#include <unistd.h>

#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/autoplay/AutoPlayer.h"
#include "content/Boot.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiSystem.h"
#include "game/hero/Warrior.h"
#include "game/progression/LevelSystem.h"
#include "game/results/Stat_Skill_Manager.h"
#include "game/run/GameManager.h"
#include "integration/PictureCompare.h"
#include "support/Shots.h"

namespace {

namespace fs = std::filesystem;

// Renderers differ by edges and rounding, and SDL's software renderer maps a scaled sprite's corners
// to whole texels (a pixel-art sprite may gain or lose an edge row): a few regions may move, the
// picture as a whole may not.
constexpr double kRegionTolerance = 24;  // mean channel difference that makes a region "different"
constexpr double kDifferentShare = 0.04; // share of regions allowed to differ
constexpr double kMeanDifference = 4;    // mean channel difference over the frame
// Frames drawn through an accelerated renderer before the one compared: state one frame leaves
// behind (a texture binding, a render target) must not change the next.
constexpr int kWarmFrames = 2;

const char* const kAccelerated[] = {"opengl", "opengles2"};

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Picture = std::unique_ptr<SDL_Surface, SurfaceFree>;

class RendererMatch : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* before = std::getenv("SDL_VIDEODRIVER");
        if (before) m_videoDriver = before;
        // The software pictures need no display; the accelerated ones get GL from Mesa through EGL.
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        dir = fs::temp_directory_path() / ("hb-renderers-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
    }
    void TearDown() override {
        accelerated.clear();
        platform.reset();
        fs::remove_all(dir);
        if (m_videoDriver)
            ::setenv("SDL_VIDEODRIVER", m_videoDriver->c_str(), 1);
        else
            ::unsetenv("SDL_VIDEODRIVER");
    }

    /// Boots the game with the software renderer of the screenshots, then opens the accelerated
    /// renderers beside it; skips (with the reason) when one cannot start.
    void Start(content::BootOptions boot) {
        engine::PlatformConfig config;
        config.headless = true;
        config.seed = 21;
        config.dataDir = dir.string();
        config.screenshotPath = (dir / "unused.png").string(); // opens the software renderer
        config.screenshotAt = 1e9;
        platform = std::make_unique<engine::Platform>(config);
        content::RegisterContent(*platform, boot);
        ASSERT_TRUE(platform->Open());
        ASSERT_NE(platform->renderer(), nullptr);
        for (const char* driver : kAccelerated) {
            auto r = std::make_unique<engine::Renderer>();
            engine::RendererConfig rc;
            rc.hidden = true;
            rc.driver = driver;
            rc.width = platform->renderer()->Width();
            rc.height = platform->renderer()->Height();
            if (!r->Open(rc)) {
                GTEST_SKIP() << "the " << driver
                             << " renderer does not start on SDL's offscreen video driver "
                             << "(Mesa's EGL and GL drivers are needed; scripts/install-deps installs them): "
                             << SDL_GetError();
            }
            accelerated.push_back(std::move(r));
        }
        content::StartGame(*platform, boot);
        Frames(2);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            platform->world().Tick(1.0f / 60.0f);
    }
    void RunUntil(double seconds) {
        engine::World& w = platform->world();
        for (int guard = 0; w.time().time < seconds && guard < 200000; ++guard)
            w.Tick(1.0f / 60.0f);
    }

    /// Draws the world as it stands through `r` (without ticking it); the last frame is read back.
    Picture Draw(engine::Renderer& r, int frames, const std::string& keep = {}) {
        engine::RenderSystem& render = platform->render();
        engine::Renderer* own = render.GetRenderer();
        r.SetQuality(own->Quality());
        render.SetRenderer(&r);
        Picture picture;
        for (int i = 0; i < frames; ++i) {
            r.BeginFrame(engine::Color::Black());
            render.DrawFrame();
            if (i + 1 == frames) {
                picture.reset(r.ReadPixels());
                if (!keep.empty() && test_support::ShotsWanted()) {
                    EXPECT_TRUE(r.SavePng(test_support::ShotPath(keep)));
                }
            }
            r.Present();
        }
        render.SetRenderer(own);
        return picture;
    }

    /// The moment as it stands, through every renderer, against the software picture.
    void ExpectSameEverywhere(const std::string& moment, const std::string& keepAs = {}) {
        Picture software = Draw(*platform->renderer(), 1, keepAs.empty() ? "" : keepAs + "_software.png");
        ASSERT_TRUE(software) << moment;
        for (size_t i = 0; i < accelerated.size(); ++i) {
            const bool keep = !keepAs.empty() && i == 0;
            Picture other = Draw(*accelerated[i], kWarmFrames + 1, keep ? keepAs + "_gl.png" : "");
            ASSERT_TRUE(other) << moment << " through " << kAccelerated[i];
            const picture::Difference d = picture::Compare(*software, *other, kRegionTolerance);
            const bool same = d.differentShare <= kDifferentShare && d.mean <= kMeanDifference;
            std::printf("%s, software vs %s: %s\n", moment.c_str(), kAccelerated[i], d.Describe().c_str());
            EXPECT_TRUE(same) << moment << ", software vs " << kAccelerated[i] << ": " << d.Describe();
            if (!same) KeepForLooking(moment, *software, *other, kAccelerated[i]);
        }
    }

    /// A failed comparison leaves both pictures in the build tree, to be looked at.
    static void KeepForLooking(std::string moment, SDL_Surface& software, SDL_Surface& other,
                               const std::string& driver) {
        for (char& c : moment)
            if (c == ' ') c = '_';
        const fs::path out = fs::path(HB_BINARY_DIR) / "test-data" / "renderers";
        fs::create_directories(out);
        for (auto [surface, name] :
             {std::pair{&software, std::string("software")}, std::pair{&other, driver}}) {
            const std::string path = (out / (moment + "_" + name + ".png")).string();
            if (IMG_SavePNG(surface, path.c_str()) == 0) std::printf("kept %s\n", path.c_str());
        }
    }

    /// A run on `map` played by the built-in player, compared at 30 s and at 5 min; each moment is the
    /// first frame from then on that shows point lights, particles and damage numbers together.
    void CompareRun(int map, const std::string& name) {
        content::BootOptions boot;
        boot.map = map;
        boot.addPlayer = app::AttachAutoPlayer;
        Start(boot);
        if (HasFatalFailure() || IsSkipped()) return;
        for (auto [at, label] : {std::pair{30.0, "30 s"}, std::pair{300.0, "5 min"}}) {
            RunUntil(at);
            const std::string moment = name + " at " + label;
            for (int tries = 0; tries < 600 && !Busy(); ++tries)
                Frames(1);
            EXPECT_GT(lastStats.pointLights, 0u) << moment;
            EXPECT_GT(lastStats.particleDrawCalls, 0) << moment;
            EXPECT_GT(lastStats.textsDrawn, 0u) << moment << ": damage numbers";
            ExpectSameEverywhere(moment, at > 60 ? "renderers_" + name : "");
        }
    }
    /// Draws a software frame and tells whether it had point lights, particles and world texts.
    bool Busy() {
        Draw(*platform->renderer(), 1);
        lastStats = platform->render().Stats();
        return lastStats.pointLights > 0 && lastStats.particleDrawCalls > 0 && lastStats.textsDrawn > 0;
    }

    game::LevelSystem* Levels() {
        engine::Entity* hero = platform->world().FindByTag("Player");
        return hero ? hero->Get<game::LevelSystem>() : nullptr;
    }

    fs::path dir;
    std::unique_ptr<engine::Platform> platform;
    std::vector<std::unique_ptr<engine::Renderer>> accelerated;
    engine::RenderStats lastStats;

  private:
    std::optional<std::string> m_videoDriver;
};

TEST_F(RendererMatch, DungeonRunAt30SecondsAndFiveMinutes) {
    CompareRun(1, "dungeon");
}

TEST_F(RendererMatch, JungleRunAt30SecondsAndFiveMinutes) {
    CompareRun(2, "jungle");
}

TEST_F(RendererMatch, MenuLevelUpAndResults) {
    content::BootOptions boot;
    boot.map = 1;
    Start(boot);
    if (HasFatalFailure() || IsSkipped()) return;
    engine::World& w = platform->world();
    w.LoadSceneNow(0);
    Frames(3);
    ExpectSameEverywhere("the menu");

    w.LoadSceneNow(1);
    RunUntil(w.time().time + 3);
    game::LevelSystem* levels = Levels();
    ASSERT_NE(levels, nullptr);
    levels->TakeExp(levels->targetExp - levels->curExp);
    for (int i = 0; i < 30 && !levels->IsChoosing(); ++i)
        Frames(1);
    ASSERT_TRUE(levels->IsChoosing());
    Frames(2);
    ExpectSameEverywhere("the level-up cards");

    game::Stat_Skill_Manager::stats.Get()->Result();
    Frames(2);
    ExpectSameEverywhere("the results");
}

} // namespace
