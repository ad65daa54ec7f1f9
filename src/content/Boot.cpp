#include "content/Boot.h"

#include "content/PhysicsSetup.h"
#include "content/art/Art.h"
#include "content/meta/MenuScene.h"
#include "content/meta/MetaServices.h"
#include "content/run/RunScene.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Platform.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveStore.h"
#include "game/hero/Warrior.h"
#include "game/progression/LevelSystem.h"
#include "game/run/GameManager.h"

namespace content {

namespace {
constexpr int kMenuScene = 0; // RegisterMenuScene and RegisterRunScene use these indices
constexpr int kRunScene = 1;
// Game seconds a free pooled copy may lie unused before it is destroyed: the enemy kinds of an early
// stage, or the gems of one great gathering, do not hold their busiest count for the rest of a long run.
constexpr double kPoolIdleSeconds = 120;
} // namespace

void RegisterContent(engine::Platform& platform, const BootOptions& options) {
    SetUpPhysicsLayers(platform.physics().Layers());
    SetUpPhysicsSolver(platform.physics());
    RegisterArt(platform.atlas());
    engine::World& world = platform.world();
    world.pool().SetIdleLife(kPoolIdleSeconds);
    PrepareMeta(platform);
    MenuSceneOptions menu;
    menu.touch = options.touch;
    menu.addShopper = options.addShopper;
    RegisterMenuScene(world, menu);
    RunSceneOptions run;
    run.debug = options.debug;
    run.touch = options.touch;
    run.addPlayer = options.addPlayer;
    run.playerLeavesForMenu = static_cast<bool>(options.addShopper);
    RegisterRunScene(world, run);
    platform.onQuitRequest = [] {
        if (auto* gm = game::GameManager::gm.Get()) gm->SaveOnQuit();
    };
}

void StartGame(engine::Platform& platform, const BootOptions& options) {
    StartMeta(platform);
    engine::Preferences& prefs = platform.prefs();
    // The command line chooses as the menus would, before the run reads the keys.
    if (options.hero) prefs.SetInt("IDChar", *options.hero);
    if (options.map) prefs.SetInt("SelectMap", *options.map);
    // A run chosen on the command line (or a headless run) skips the menu.
    const bool headlessRun = platform.config().headless && platform.config().screenshotPath.empty();
    bool straightToRun = options.map || options.hero || options.addPlayer || headlessRun;
    if (straightToRun && prefs.GetInt("SelectMap") == 0) prefs.SetInt("SelectMap", 2);
    // The run starts from the preferences' gold and saves over the file's: hand it the file's gold as
    // the main menu does, so a lost or stale preferences file cannot cost the player their gold.
    if (straightToRun && platform.save().KeyExists("gold"))
        prefs.SetInt("Gold", platform.save().LoadInt("gold"));
    // A player that shops goes through the menu before every run, the first included.
    const bool shopFirst = static_cast<bool>(options.addShopper);
    platform.world().LoadSceneNow(straightToRun && !shopFirst ? kRunScene : kMenuScene);
}

RunSummary Summarize(engine::Platform& platform) {
    RunSummary s;
    if (auto* gm = game::GameManager::gm.Get()) {
        s.kills = gm->enemyDie;
        s.gold = gm->gold;
    }
    if (engine::Entity* hero = platform.world().FindByTag("Player"))
        if (auto* levels = hero->Get<game::LevelSystem>()) s.level = levels->level;
    return s;
}

} // namespace content
