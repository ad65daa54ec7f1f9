#pragma once
// The real game booted headless straight into a run (hero, map, debug, touch as asked), with
// in-memory input fed by the test, in a temporary data directory of its own.
#include <gtest/gtest.h>

#include <SDL_events.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "content/Boot.h"
#include "content/enemies/EnemyTables.h"
#include "content/spawning/SpawnDirectors.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTestSupport.h"
#include "engine/ui/UiText.h"
#include "game/enemies/Enemy.h"
#include "game/progression/LevelSystem.h"
#include "game/progression/UpgradeManager.h"
#include "game/run/GameManager.h"
#include "game/spawning/SpawnDirector.h"
#include "support/Shots.h"

namespace test_support {

/// Live copies of the template called `name` among the world's roots.
inline int LiveCopies(const engine::World& world, const std::string& name) {
    const std::string copy = name + " (copy)";
    int n = 0;
    for (engine::Entity* go : world.Roots())
        n += go->name == copy && go->IsActiveInTree() ? 1 : 0;
    return n;
}

/// How a test boots its run beside the boot options.
struct RunSetup {
    /// Keeps the data directory of an earlier boot of this test.
    bool keepData = false;
    /// An offscreen renderer for DrawScreen and WriteShot.
    bool picture = false;
    /// Seeds every random draw.
    uint64_t seed = 5;
    /// A screenshot the platform's own loop writes (Platform::Run); it opens the offscreen renderer.
    std::string screenshot;
    /// Runs once the platform is open, before the game starts (preferences a player set earlier).
    std::function<void(engine::Platform&)> beforeStart;

    RunSetup& KeepData() {
        keepData = true;
        return *this;
    }
    RunSetup& Picture(bool on = true) {
        picture = on;
        return *this;
    }
    RunSetup& Seed(uint64_t value) {
        seed = value;
        return *this;
    }
    RunSetup& Screenshot(std::string path) {
        screenshot = std::move(path);
        return *this;
    }
    RunSetup& BeforeStart(std::function<void(engine::Platform&)> f) {
        beforeStart = std::move(f);
        return *this;
    }
};

/// A headless platform with its data in `dir`, opened and started into the run in a 1280 x 720
/// window (window px = reference px); null when it does not open.
inline std::unique_ptr<engine::Platform>
BootRun(const content::BootOptions& boot, const std::filesystem::path& dir, const RunSetup& setup = {}) {
    engine::PlatformConfig config;
    config.headless = true;
    config.seed = setup.seed;
    config.dataDir = dir.string();
    if (setup.picture) config.screenshotPath = (dir / "unused.png").string();
    if (!setup.screenshot.empty()) {
        config.screenshotPath = setup.screenshot;
        config.screenshotAt = 1e9; // the test's own loop decides when
    }
    auto platform = std::make_unique<engine::Platform>(config);
    content::RegisterContent(*platform, boot);
    if (!platform->Open()) return nullptr;
    if (setup.beforeStart) setup.beforeStart(*platform);
    content::StartGame(*platform, boot);
    platform->input().SetWindowSize(1280, 720);
    platform->ui().SetScreenSize({1280, 720});
    return platform;
}

class RealRun : public ::testing::Test {
  protected:
    void TearDown() override {
        platform.reset();
        std::filesystem::remove_all(dir);
    }
    /// Boots into the run (BootRun) in a data directory of this test and steps one frame.
    void Boot(content::BootOptions boot, const RunSetup& setup = {}) {
        platform.reset();
        if (!setup.keepData) std::filesystem::remove_all(DataDir());
        platform = BootRun(boot, DataDir(), setup);
        ASSERT_TRUE(platform);
        Frame();
    }
    /// Boots, lets the scene settle for 0.2 s and stops the waves, so that the test places what it
    /// shows; returns the hero.
    engine::Entity* BootStill(const content::BootOptions& boot, const RunSetup& setup = {}) {
        Boot(boot, setup);
        if (!platform) return nullptr;
        Advance(0.2f);
        StopWaves();
        return HeroObject();
    }
    /// This test's data directory, known before the first boot (a test may put files in it).
    const std::filesystem::path& DataDir() {
        if (dir.empty())
            dir = std::filesystem::temp_directory_path() /
                  ("hb-run-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        return dir;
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
    /// The middle of an entity's screen rect, in window px.
    static engine::Vec2 Centre(const engine::Entity* go) {
        const engine::RectF r = go->Get<engine::RectTransform>()->ScreenRect();
        return {r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    }
    /// The active button with this caption, under the root named `under` when one is given.
    engine::UiButton* Button(const std::string& label, const char* under = nullptr) {
        std::vector<engine::UiButton*> found;
        for (engine::Entity* root : W().Roots())
            if (!under || root->name == under) root->FindAllInChildren(found);
        for (engine::UiButton* b : found)
            if (b->label == label && b->entity().IsActiveInTree()) return b;
        return nullptr;
    }
    /// A button with this caption, shown or not, or the one behind a text with it (the menu's
    /// portraits carry their name beside the picture).
    engine::UiButton* AnyButton(const std::string& label) {
        std::vector<engine::UiButton*> found;
        for (engine::Entity* root : W().Roots())
            root->FindAllInChildren(found);
        for (engine::UiButton* b : found)
            if (b->label == label) return b;
        std::vector<engine::UiText*> texts;
        for (engine::Entity* root : W().Roots())
            root->FindAllInChildren(texts);
        for (engine::UiText* t : texts)
            if (t->text == label)
                if (auto* b = t->entity().FindInParents<engine::UiButton>()) return b;
        return nullptr;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            Frame();
    }
    /// Mouse press and release at window point `at` on two frames.
    void Click(engine::Vec2 at) {
        Frame({uitest::MouseMove(at), uitest::MouseButton(at, true)});
        Frame({uitest::MouseButton(at, false)});
    }
    /// A finger down and up at window point `at` on two frames.
    void Touch(engine::Vec2 at) {
        Frame({uitest::Finger(SDL_FINGERDOWN, at)});
        Frame({uitest::Finger(SDL_FINGERUP, at)});
    }
    void PressKey(SDL_Scancode key) {
        Frame({uitest::KeyEvent(key, true)});
        Frame({uitest::KeyEvent(key, false)});
    }
    void PressPad(SDL_GameControllerButton button) {
        Frame({uitest::PadButton(button, true)});
        Frame({uitest::PadButton(button, false)});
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
