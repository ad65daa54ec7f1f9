/*
 * Assembles the playable run: templates, managers, hero, HUD, both maps, camera, pets,
 * progression, spawning, results and side panels, joined by pointers and button callbacks.
 * BuildRun drives this in a fixed order, because later steps look templates up by name or fetch
 * components that earlier steps put on the GameManager object. RunParts carries that manager, the
 * hero and the HUD into WireManagers. The SelectMap preference decides the light's colour as well
 * as the spawn director that the record and the alerts follow. At the end an optional hook
 * receives closures that can answer the run's panels.
 */
#include "content/run/RunScene.h"

#include "content/bosses/BossTemplates.h"
#include "content/chests/ChestTemplates.h"
#include "content/enemies/EnemyTemplates.h"
#include "content/hero/HeroBuilder.h"
#include "content/hero/HeroTuning.h"
#include "content/hud/MagicBook.h"
#include "content/hud/RunAlerts.h"
#include "content/hud/RunHints.h"
#include "content/hud/RunHud.h"
#include "content/hud/RunSettings.h"
#include "content/hud/SidePanelKit.h"
#include "content/items/InventoryPanel.h"
#include "content/items/ItemTemplates.h"
#include "content/maps/MapBuilder.h"
#include "content/maps/MapDef.h"
#include "content/meta/MenuViews.h"
#include "content/meta/MetaServices.h"
#include "content/pets/PetTemplates.h"
#include "content/pickups/PickupTemplates.h"
#include "content/progression/RunProgression.h"
#include "content/results/ResultsScreen.h"
#include "content/run/RunTuning.h"
#include "content/runlog/RunPanelWatch.h"
#include "content/spawning/SpawnDirectors.h"
#include "content/stats/StatsTable.h"
#include "engine/core/World.h"
#include "engine/render/CameraFollow.h"
#include "engine/render/Light2D.h"
#include "engine/render/TextureAtlas.h"
#include "engine/storage/Preferences.h"
#include "game/ads/ADSManager.h"
#include "game/hero/HitFeel.h"
#include "game/hero/Warrior.h"
#include "game/hud/BT_Speed.h"
#include "game/hud/EdgeMarkers.h"
#include "game/hud/ExpBar.h"
#include "game/hud/FocusPause.h"
#include "game/hud/GUI_Manager.h"
#include "game/hud/HudScale.h"
#include "game/hud/JoystickInput.h"
#include "game/hud/PauseKey.h"
#include "game/hud/ScreenShake.h"
#include "game/items/ItemUI.h"
#include "game/maps/MapGround.h"
#include "game/maps/MapManager.h"
#include "game/maps/Wall.h"
#include "game/meta/MainMenu.h"
#include "game/meta/SaveManager.h"
#include "game/pets/Pet_ghost.h"
#include "game/progression/LevelSystem.h"
#include "game/progression/UpgradeManager.h"
#include "game/results/RunRecord.h"
#include "game/results/Stat_Skill_Manager.h"
#include "game/run/Camera_config.h"
#include "game/run/DebugGame.h"
#include "game/run/GameManager.h"
#include "game/run/MenuComplete.h"
#include "game/run/SceneManagerrr.h"
#include "game/skills/combo/Skill_Combo.h"
#include "game/spawning/SpawnRing.h"
#include "game/spawning/Spawn_Map_Forest.h"
#include "game/spawning/Test_SpawnManager.h"

namespace content {

using namespace engine;

namespace {

// Makes a click call a member function on the target. The callback keeps a Ref and resolves it at
// each click, so nothing is called once the target no longer resolves. A missing button or target
// leaves the button as it was, which lets WireManagers bind HUD parts without checking each one
// first.
template <class C> void Bind(const Ref<UiButton>& button, C* target, void (C::*op)()) {
    if (!button || !target) return;
    Ref<C> ref = target;
    button->onClick = [ref, op] {
        if (C* t = ref.Get()) (t->*op)();
    };
}

// The persistent menu object normally comes from the menu scene; a run started from the command
// line makes its own so saving still reaches it.
game::MainMenu* EnsureMenuManager(World& world) {
    // The name alone is not enough: an object without the MainMenu component falls through, and a
    // new one is made and kept across scenes for later runs to find.
    if (Entity* existing = world.Find("MenuManager"))
        if (auto* menu = existing->Get<game::MainMenu>()) return menu;
    Entity* go = world.CreateObject("MenuManager");
    world.KeepAcrossScenes(go);
    return go->Add<game::MainMenu>();
}

// Passed between the builders while the scene is being put together. The members start unset;
// BuildRun fills in the manager, then the hero, then the HUD, and WireManagers needs all three.
struct RunParts {
    Entity* hero;
    game::GameManager* gm;
    RunHudRefs hud;
};

// Connects the manager, hero and HUD, and adds the pause, completion and scene components to the
// manager's object. It runs after the hero and HUD exist, and the hero must carry a Warrior, which
// is used without a check. BuildRun later fetches GUI_Manager and MenuComplete from that same
// object, so they have to be added here first.
void WireManagers(RunParts& run, const RunSceneOptions& options) {
    auto* warrior = run.hero->Get<game::Warrior>();
    game::GameManager* gm = run.gm;
    RunHudRefs& hud = run.hud;
    gm->maxGameSpeed = kRun.maxGameSpeed;
    gm->enemyDieMax = kRun.enemyDieMax;
    gm->isDebug = options.debug;
    gm->bt_speed = hud.speedButtonObject;
    gm->t_gold = hud.goldText;
    gm->t_enemyDie = hud.killsText;
    gm->t_time = hud.clockText;
    gm->t_speedgame = hud.speedText;
    gm->joystick = hud.joystick;
    gm->LoseUI = hud.lose.root;
    warrior->gm = gm;
    warrior->isMobile = options.touch;
    warrior->JoyStick = hud.joystick;

    Entity* managerObject = &gm->entity();
    auto* complete = managerObject->Add<game::MenuComplete>();
    complete->gm = gm;
    complete->child = {hud.complete.root};
    complete->time = hud.completeTime;
    complete->bt_speed = hud.speedButtonObject;
    complete->war = warrior;

    auto* gui = managerObject->Add<game::GUI_Manager>();
    gui->Warrior = warrior;
    gui->gm = gm;
    gui->joystick = hud.joystick;
    gui->Pause = hud.pause.root;
    gui->StatsTable = hud.stats.root;
    gui->inventory = hud.inventory.root;
    gui->MagicBook = hud.magicBook.root;
    gui->Setting = hud.settings.root;
    managerObject->Add<game::PauseKey>()->gui = gui;
    managerObject->Add<game::FocusPause>()->gui = gui;
    managerObject->Add<game::HudScale>()->canvas = hud.hudCanvas;

    auto* exit = managerObject->Add<game::SceneManagerrr>();
    exit->gm = gm;

    Bind(hud.speedButton, gm, &game::GameManager::GameSpeed);
    Bind(hud.pauseButton, gui, &game::GUI_Manager::ActivePauseMenu);
    Bind(hud.pauseContinue, gui, &game::GUI_Manager::Continue);
    Bind(hud.pauseRestart, gm, &game::GameManager::RestartGame);
    Bind(hud.pauseExit, gm, &game::GameManager::ExitGame);
    Bind(hud.statsButton, gui, &game::GUI_Manager::ActiveStatsTable);
    Bind(hud.inventoryButton, gui, &game::GUI_Manager::ActiveInventory);
    Bind(hud.magicBookButton, gui, &game::GUI_Manager::ActiveMagicBook);
    Bind(hud.settingsButton, gui, &game::GUI_Manager::ActiveSetting);
    Bind(hud.loseRestart, gm, &game::GameManager::RestartGame);
    Bind(hud.completeContinue, complete, &game::MenuComplete::continuee);
    // The two exits of the loss and run-complete panels open the results screen (WireResults).

    if (hud.speedButtonObject) {
        auto* speed = hud.speedButtonObject->Add<game::BT_Speed>();
        speed->bt = hud.speedButtonObject;
        // Both values come from a default RunHudDef, so a def customised elsewhere would not
        // change them.
        speed->over = RunHudDef{}.speedOver;
        speed->exit = RunHudDef{}.speedExit;
    }
    // Needs the option as well as the panel, so the debug buttons stay unbound in a normal run.
    if (options.debug && hud.debugPanel) {
        auto* debug = hud.debugPanel->Add<game::DebugGame>();
        debug->war = warrior;
        debug->gameManager = gm;
        Bind(hud.debugGold, debug, &game::DebugGame::Gold);
        Bind(hud.debugDie, debug, &game::DebugGame::Die);
    }
    warrior->FloatingJoystick = hud.joystickInput;
}

struct MapDirectorLinks {
    DirectorLinks dungeon, jungle;
};

// Returns what each map gives its own spawn director.
MapDirectorLinks BuildMaps(World& world, Entity* hero, game::GameManager* gm) {
    // Both maps are built whichever one was chosen, and MapManager receives both roots: the
    // dungeon as map1, the jungle as map2.
    MapBuild dungeon = BuildMap(world, DungeonMap());
    MapBuild jungle = BuildMap(world, JungleMap());
    PlaceTreasure(world, DungeonMap(), dungeon);
    PlaceTreasure(world, JungleMap(), jungle);
    auto* maps = world.CreateObject("MapManager")->Add<game::MapManager>();
    maps->map1 = dungeon.root;
    maps->map2 = jungle.root;
    // Iterating over pointers reaches the two builds themselves, whose walls and spawn ring must
    // know the hero.
    for (MapBuild* m : {&dungeon, &jungle}) {
        for (auto& wall : m->walls)
            if (wall) wall->Add<game::Wall>()->player = hero;
        if (m->spawnRing) m->spawnRing->target = hero;
    }
    auto links = [&](const MapBuild& m) {
        // Each map's director gets its own root, ring and ground but shares the hero and the
        // manager.
        return DirectorLinks{m.root.Get(), hero, gm, m.spawnRing.Get(), m.ground.Get()};
    };
    return {links(dungeon), links(jungle)};
}

// With the keys or a pad, every panel that stops the run takes the focus on its first control:
// the results, the run-complete screen, the loss panel, the level-up cards and the pause menu.
// B is the pause key's; here it does nothing.
void AddPanelKeys(World& world, const RunHudRefs& hud, const ResultsScreenRefs& results,
                  game::LevelSystem* levels) {
    auto* keys = world.CreateObject("RunKeys")->Add<MenuKeys>();
    keys->layers = {
        {results.root, results.again, {}},
        {hud.complete.root, hud.completeContinue, {}},
        {hud.lose.root, hud.loseContinue, {}},
    };
    // The emptiness test has to come before front(), which is undefined on an empty vector;
    // without a card menu this layer is left out.
    if (levels && !levels->menuUpgrade.empty()) keys->layers.push_back({levels->menuUpgrade.front(), {}, {}});
    keys->layers.push_back({hud.pause.root,
                            hud.pauseContinue,
                            {},
                            {hud.stats.root, hud.inventory.root, hud.magicBook.root, hud.settings.root}});
}

// Sets up the following camera with its shake and configuration, then the global light. The hero
// must already exist, since both the follow target and the Warrior link come from it.
void BuildCamera(World& world, Entity* hero) {
    Entity* cam = world.CreateObject("Main Camera");
    auto* follow = cam->Add<CameraFollow>();
    follow->target = hero;
    cam->Add<game::ScreenShake>()->camera = follow;
    auto* config = cam->Add<game::Camera_config>();
    config->cam = follow;
    config->Warrior = hero->Get<game::Warrior>();
    Entity* system = world.CreateObject("System");
    auto* light = world.CreateObject("Light 2D", system)->Add<Light2D>();
    light->lightType = Light2DType::Global;
    // The chosen map sets the mood; MapManager reads the same key when it wakes.
    auto* prefs = world.Service<Preferences>();
    // Without a preferences service the value is 0, which the next line treats as the jungle, like
    // every value other than 1.
    int map = prefs ? prefs->GetInt("SelectMap") : 0;
    light->color = map == 1 ? DungeonMap().ambient : JungleMap().ambient;
}

void BuildRun(World& world, const RunSceneOptions& options) {
    TextureAtlas* atlas = world.Service<TextureAtlas>();
    game::MainMenu* menu = EnsureMenuManager(world);
    // Templates are looked up before being built, so a world that already holds this one reuses
    // it.
    Entity* damageText = world.FindTemplate("FloatingText");
    if (!damageText) damageText = BuildFloatingTextTemplate(world);
    // Gems and gold first: the enemy templates look their drops up by name.
    if (!world.FindTemplate("expDrop")) BuildPickupTemplates(world, atlas);
    BuildItemTemplates(world, atlas);  // before the chests: their loot lists name the items
    BuildChestTemplates(world, atlas); // fills its loot lists with the gold and bar filler
    BuildEnemyTemplates(world, atlas);
    BuildBossTemplates(world, atlas);

    Entity* managerObject = world.CreateObject("GameManager");
    RunParts run;
    // The managers added to this object are fetched again further down by type, so they must stay
    // together on it.
    run.gm = managerObject->Add<game::GameManager>();
    // WireResults dereferences this component below without a check, so it has to be added before
    // that call.
    managerObject->Add<game::Stat_Skill_Manager>(); // the per-skill damage of this run
    auto* save = managerObject->Add<game::SaveManager>();
    run.gm->save = save;
    // The menu object is kept across scenes, while the SaveManager is made anew with each run, so
    // the link is renewed every time.
    menu->save = save;

    run.hero = BuildHero(world, atlas, damageText);
    auto* rumble = run.hero->Add<game::HitFeel>();
    rumble->hero = run.hero->Get<game::Warrior>();
    rumble->strength = kHitFeel.strength, rumble->ms = kHitFeel.ms, rumble->minGap = kHitFeel.minGap;
    rumble->heavyShare = kHitFeel.heavyShare, rumble->heavyShake = kHitFeel.heavyShake;
    // Held until the level system has been built, because the upgrade cards that need this pet do
    // not exist yet.
    game::Pet_ghost* ghost = AttachHeroCompanions(world, atlas, run.hero);
    RunHudOptions hudOptions;
    hudOptions.debug = options.debug;
    hudOptions.touch = options.touch;
    run.hud = BuildRunHud(world, hudOptions);
    // Must follow the HUD and come before LinkSpawnDirector and the side panels, which take
    // MenuComplete and GUI_Manager from the manager object.
    WireManagers(run, options);
    const InventoryRefs inventory = BuildInventory(world, run.hero, run.hud, run.gm);
    const MapDirectorLinks mapLinks = BuildMaps(world, run.hero, run.gm);
    BuildCamera(world, run.hero);
    PlaceRunPets(world, atlas, run.hero);
    // The result may be null; the uses of it below either test it first or pass it on as an
    // optional link.
    game::LevelSystem* levels = BuildRunProgression(world, run.hero, run.hud, run.gm);
    if (game::UpgradeManager* cards = levels ? levels->UpgradeManager.Get() : nullptr) cards->pet = ghost;
    const SpawnDirectors directors = AddSpawnDirectors(world, mapLinks.dungeon, mapLinks.jungle);
    const auto* chosen = world.Service<Preferences>();
    // The same rule as for the light in BuildCamera: 1 is the dungeon, anything else the jungle.
    // Change both together, or the record and alerts would follow one map while the light shows
    // the other.
    const int map = chosen ? chosen->GetInt("SelectMap") : 0;
    // The record follows the director of the map being played; the other one waits under its root.
    game::SpawnDirector* director =
        map == 1 ? static_cast<game::SpawnDirector*>(directors.dungeon) : directors.jungle;
    auto* record = managerObject->Add<game::RunRecord>();
    record->gm = run.gm, record->levels = levels, record->director = director;
    // Leaving after a loss or after the final boss shows the run's results first.
    const ResultsScreenRefs results = BuildResultsScreen(world);
    // The braces fill ResultsLinks by position. It holds two entities and two buttons, so swapping
    // a pair would still compile but hide the wrong panel or rebind the wrong exit.
    WireResults(results, *managerObject->Get<game::Stat_Skill_Manager>(),
                {run.gm, levels, run.hud.lose.root.Get(), run.hud.loseExit.Get(), run.hud.complete.root.Get(),
                 run.hud.completeExit.Get(), record});
    AddPanelKeys(world, run.hud, results, levels);
    LinkSpawnDirector(directors, levels, managerObject->Get<game::MenuComplete>());
    WireBossBar(run.hud);
    WatchRunPanels(run.hud.lose.root.Get(), run.hud.complete.root.Get());
    // The alerts get the same director as the record, so both report on the map in play.
    const RunAlertsRefs alerts = BuildRunAlerts(world, run.hud, director);
    // A marker on the right edge slides past the skill icons instead of hiding under them.
    if (game::EdgeMarkers* markers = alerts.markers.Get())
        if (Entity* icons = world.Find("LevelUpCanvas/SkillIcons")) markers->keepClearOf.push_back(icons);
    BuildRunHints(world, run.hud, run.hero);

    game::ADSManager* ads = BuildAdsManager(world, run.hero->Get<game::Warrior>(), run.gm, run.hud);
    AddSettingsAndSound(world, nullptr);
    auto* gui = managerObject->Get<game::GUI_Manager>();
    BuildStatsTable(world, run.hud, {run.hero->Get<game::Warrior>(), ads, gui});
    BuildMagicBook(world, run.hud, gui, levels ? levels->UpgradeManager.Get() : nullptr,
                   run.hero->Get<game::Skill_Combo>());
    BuildRunSettings(world, run.hud, gui);
    // Stats, settings and the magic book bring their own close cross; the inventory gets the same one.
    {
        engine::Ref<game::GUI_Manager> ref = gui;
        // The cross calls the same ActiveInventory as the HUD's inventory button, through a Ref
        // because the callback runs long after this function has returned.
        sidepanel::AddCloseButton(world, run.hud.inventory, [ref] {
            if (game::GUI_Manager* g = ref.Get()) g->ActiveInventory();
        });
    }
    world.CreateObject("Music")->Add<MusicLoop>()->clip = "music_run";

    if (options.addPlayer) {
        // These closures outlive the function, so they capture Refs and copied values, never its
        // locals by reference. A part that is gone then reads as not showing.
        RunControls player;
        player.hero = run.hero;
        Ref<game::GameManager> gm = run.gm;
        Ref<Entity> loseUi = run.hud.lose.root;
        player.lost = [loseUi] { return loseUi && loseUi->IsSelfActive(); };
        Ref<game::LevelSystem> levelRef = levels;
        // The run-complete panel is answered like a card: the built-in player plays on.
        Ref<Entity> completeUi = run.hud.complete.root;
        Ref<UiButton> playOn = run.hud.completeContinue;
        // The results screen is answered by playing again.
        Ref<Entity> resultsUi = results.root;
        // A new item's panel is taken at once.
        Ref<game::ItemUI> itemPanel = inventory.itemUi;
        // Lists the same four states that decide answers below. A panel added here without a
        // matching branch there would stay pending, or be mistaken for a card choice.
        player.choicePending = [levelRef, completeUi, resultsUi, itemPanel] {
            return (levelRef && levelRef->IsChoosing()) || (completeUi && completeUi->IsSelfActive()) ||
                   (resultsUi && resultsUi->IsSelfActive()) || (itemPanel && itemPanel->IsOpen());
        };
        // A player that shops starts the next run from the menu.
        const bool toMenu = options.playerLeavesForMenu;
        auto startOver = [gm, toMenu] {
            if (!gm) return;
            if (toMenu)
                gm->ExitGame();
            else
                gm->RestartGame();
        };
        // Answers one thing per call, with the item panel first. If that panel is open while cards
        // wait, the first call closes it and the next picks the preferred card. The card branch
        // comes last because it tests only that the level system exists, not that it is choosing;
        // callers should check choicePending beforehand.
        player.decide = [levelRef, completeUi, playOn, resultsUi, startOver, itemPanel] {
            if (itemPanel && itemPanel->IsOpen()) {
                itemPanel->Deactive();
            } else if (resultsUi && resultsUi->IsSelfActive()) {
                startOver();
            } else if (completeUi && completeUi->IsSelfActive()) {
                // Runs the button's own callback, so this takes the same path as a real click,
                // MenuComplete's continuee bound in WireManagers.
                if (UiButton* b = playOn.Get(); b && b->onClick) b->onClick();
            } else if (game::LevelSystem* l = levelRef.Get()) {
                l->PickCard(l->PreferredCard());
            }
        };
        // Continues while the loss panel offers it, otherwise starts over.
        Ref<game::ADSManager> adsRef = ads;
        Ref<UiButton> again = run.hud.loseContinue;
        player.revive = [startOver, adsRef, again] {
            // Continuing needs the button to exist and be active, and the ads manager to be there.
            // If any of these fails, the run starts over, by way of the menu when the player shops
            // between runs.
            if (again && again->entity().IsSelfActive() && adsRef)
                adsRef->ContinueGame();
            else
                startOver();
        };
        options.addPlayer(world, player);
    }
}

} // namespace

// The options are captured by value because the builder runs later, when the scene is loaded, and
// the caller's object may be gone by then. Index 1 is also the scene that the demo's Start button
// loads, so the two numbers must agree.
void RegisterRunScene(World& world, const RunSceneOptions& options) {
    world.RegisterScene(1, "Run", [options](World& w) { BuildRun(w, options); });
}

} // namespace content
