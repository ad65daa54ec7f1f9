#pragma once
// The real game booted headless straight into a run (hero, map, debug, touch as asked), with
// in-memory input fed by the test, in a temporary data directory of its own.
#include <gtest/gtest.h>

#include <SDL_events.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "content/Boot.h"
#include "content/enemies/EnemyTables.h"
#include "content/spawning/SpawnDirectors.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "game/enemies/Enemy.h"
#include "game/progression/LevelSystem.h"
#include "game/progression/UpgradeManager.h"
#include "game/run/GameManager.h"
#include "game/spawning/SpawnDirector.h"

namespace test_support {

/// Draws the screen as it stands into the offscreen picture of a platform booted with one.
inline engine::Renderer* DrawScreen(engine::Platform& platform) {
    engine::Renderer* r = platform.renderer();
    EXPECT_NE(r, nullptr) << "booted without a picture";
    if (!r) return nullptr;
    r->BeginFrame(engine::Color::Black());
    platform.render().DrawFrame();
    return r;
}

/// With HB_WRITE_SHOTS=1, the picture drawn last to docs/shots/`name` (or $HB_SHOT_DIR).
inline void SaveShot(engine::Platform& platform, const char* name) {
    if (!std::getenv("HB_WRITE_SHOTS")) return;
    const char* env = std::getenv("HB_SHOT_DIR");
    const std::filesystem::path out =
        env ? std::filesystem::path(env) : std::filesystem::path(HB_SOURCE_DIR) / "docs/shots";
    std::filesystem::create_directories(out);
    engine::Renderer* r = platform.renderer();
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->SavePng((out / name).string()));
}

/// With HB_WRITE_SHOTS=1, the screen as it stands to docs/shots/`name` (or $HB_SHOT_DIR); needs a
/// platform booted with a picture.
inline void WriteShot(engine::Platform& platform, const char* name) {
    if (!std::getenv("HB_WRITE_SHOTS")) return;
    if (DrawScreen(platform)) SaveShot(platform, name);
}

class RealRun : public ::testing::Test {
  protected:
    void TearDown() override {
        platform.reset();
        std::filesystem::remove_all(dir);
    }
    /// Boots into the run; `keepData` keeps the data directory of an earlier boot of this test.
    /// With `picture`, an offscreen renderer for DrawScreen and WriteShot. `seed` seeds every draw.
    void Boot(content::BootOptions boot, bool keepData = false, bool picture = false, uint64_t seed = 5) {
        platform.reset();
        dir = std::filesystem::temp_directory_path() /
              ("hb-run-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        if (!keepData) std::filesystem::remove_all(dir);
        engine::PlatformConfig config;
        config.headless = true;
        config.seed = seed;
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
    /// Frames for `seconds` of game time at 60 frames a second.
    void Advance(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i)
            Frame();
    }
    /// No more waves: the spawn director goes, so a picture shows only what the test puts there.
    void StopWaves() {
        if (game::SpawnDirector* director = content::FindSpawnDirector(W())) W().Destroy(&director->entity());
    }
    engine::Entity* HeroObject() { return W().FindByTag("Player"); }
    /// The hero's card handler, whose operations the card buttons call.
    game::UpgradeManager* CardHandler() {
        engine::Entity* hero = HeroObject();
        auto* levels = hero ? hero->Get<game::LevelSystem>() : nullptr;
        return levels ? levels->UpgradeManager.Get() : nullptr;
    }
    /// An enemy of template `name` at `p`, aimed at the hero; it neither moves nor attacks.
    game::Enemy* StillEnemy(const std::string& name, engine::Vec2 p) {
        engine::Entity* tpl = W().FindTemplate(name);
        EXPECT_NE(tpl, nullptr) << name;
        if (!tpl) return nullptr;
        auto* e = W().pool().Take(tpl, {p.x, p.y, 0}, engine::Quat::Identity())->Get<game::Enemy>();
        e->target = HeroObject();
        e->gm = game::GameManager::gm;
        e->canmove = false;
        e->canattack = false;
        e->timeAttack = e->startTimeAttack = 1000;
        return e;
    }
    /// A still enemy at each offset from the hero, the jungle's kinds in turn; a `health` above 0
    /// keeps them standing through the hits.
    std::vector<game::Enemy*> StillCrowd(std::span<const engine::Vec2> offsets, float health = 0) {
        const auto kinds = content::JungleEnemyDefs();
        const engine::Vec2 at = HeroObject()->transform.Position().xy();
        std::vector<game::Enemy*> crowd;
        for (size_t i = 0; i < offsets.size(); ++i)
            if (game::Enemy* e = StillEnemy(kinds[i % kinds.size()].name, at + offsets[i])) {
                if (health > 0) e->maxHealth = e->curHealth = health;
                crowd.push_back(e);
            }
        return crowd;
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

/// A run of `hero` on `map` as a player starts it.
inline content::BootOptions PlainRun(int map, int hero = 0) {
    content::BootOptions boot;
    boot.map = map;
    boot.hero = hero;
    return boot;
}

/// A debug run (the hero cannot fall) of `hero` on `map`.
inline content::BootOptions DebugRun(int map, bool touch = false, int hero = 0) {
    content::BootOptions boot = PlainRun(map, hero);
    boot.debug = true;
    boot.touch = touch;
    return boot;
}

} // namespace test_support
