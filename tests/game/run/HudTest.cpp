// HUD widgets: the health bar, the pause menu and side panels, the map choice and the walls.
#include <set>

#include "RunFixture.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/run/GUI_Manager.h"
#include "game/run/HealthBar.h"
#include "game/run/MapManager.h"
#include "game/run/Wall.h"

using namespace run_test;

namespace {

// Checks single HUD and map pieces by building each one by hand in the fixture's world, wiring its
// fields and reading back what it changed. The time scale is the state shared between the panels
// and the run manager: the pause menu sets it to 0 and has to bring back the chosen game speed,
// while a side panel leaves it alone. The wall tests watch where a gem ends up relative to the
// hero. This gradient serves both as the bar's setting and as the source of the expected colours,
// from red when empty to green when full.
const Gradient kBarColors({{Color::Red(), 0}, {Color::Green(), 1}});

// Plain pointers into objects the world owns; they are valid only while those objects live.
struct Bar {
    game::HealthBar* bar;
    UiSlider* slider;
    UiImage* fill;
};

// Slider and fill are wired before a tick runs, so the bar's first frame already finds them.
Bar MakeBar(World& w) {
    GameObject* go = w.CreateObject("Bar");
    auto* hb = go->AddComponent<game::HealthBar>();
    hb->slider = go->AddComponent<UiSlider>();
    hb->fill = w.CreateObject("Fill", go)->AddComponent<UiImage>();
    hb->Gradient = kBarColors;
    return {hb, hb->slider.Get(), hb->fill.Get()};
}

} // namespace

TEST_F(RunFixture, HealthBarShowsTheShareInTheGradientColour) {
    Bar b = MakeBar(world);
    b.bar->SetMaxHealth(100);
    // 25 of 100 is a share of 0.25, and the fill takes the gradient's colour at that point. No
    // number label is attached yet, so the bar has to work without one.
    b.bar->SetHealth(25);
    EXPECT_FLOAT_EQ(b.slider->value, 25);
    EXPECT_FLOAT_EQ(b.bar->Normalized(), 0.25f);
    EXPECT_EQ(b.fill->color, kBarColors.Evaluate(0.25f));
    b.bar->SetMaxHealthBoss(800);
    b.bar->curHealth = Label(world, "BossHp");
    // The boss label shows the health itself with its fraction, not the share of 800.
    b.bar->SetHealthBoss(612.5f);
    EXPECT_EQ(b.bar->curHealth->text, "612.5");
}

TEST_F(RunFixture, HealthBarWithoutAMaximumStartsEmptyNotNaN) {
    Bar b = MakeBar(world);
    // Zero over zero would be NaN and would spread into the colour; the share has to come out as
    // 0, which is the gradient's red end.
    b.slider->maxValue = 0;
    b.slider->value = 0;
    Tick();
    EXPECT_EQ(b.bar->Normalized(), 0.0f);
    const Color c = b.fill->color;
    EXPECT_FALSE(std::isnan(c.r) || std::isnan(c.g) || std::isnan(c.b) || std::isnan(c.a));
    EXPECT_EQ(c, kBarColors.Evaluate(0));
}

TEST_F(RunFixture, PauseMenuResumesAtTheGameSpeed) {
    StartRun();
    auto* gui = world.CreateObject("GUI")->AddComponent<game::GUI_Manager>();
    gui->gm = gm;
    gui->Warrior = hero;
    gui->joystick = gm->joystick;
    gui->Pause = world.CreateObject("Pause");
    gui->Pause->SetActive(false);
    // Two presses go from 1 through 1.25 to 1.5. A speed other than 1 is needed to tell resuming
    // at the game speed from resuming at the default.
    gm->GameSpeed();
    gm->GameSpeed();
    ASSERT_FLOAT_EQ(gm->gameSpeed, 1.5f);
    gui->ActivePauseMenu();
    EXPECT_TRUE(gui->Pause->ActiveSelf());
    EXPECT_FALSE(gm->joystick->ActiveSelf());
    EXPECT_EQ(Time::TimeScale(), 0);
    gm->GameSpeed();
    EXPECT_EQ(Time::TimeScale(), 0) << "the speed button behind the panel does nothing";
    gui->Continue();
    EXPECT_FALSE(gui->Pause->ActiveSelf());
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.5f);
    EXPECT_FALSE(gm->joystick->ActiveSelf()) << "keyboard play keeps the joystick hidden";
    // With mobile play on, the same pause and continue bring the joystick back.
    hero->isMobile = true;
    gui->ActivePauseMenu();
    gui->Continue();
    EXPECT_TRUE(gm->joystick->ActiveSelf());
}

TEST_F(RunFixture, SidePanelsToggleWithoutPausing) {
    StartRun();
    auto* gui = world.CreateObject("GUI")->AddComponent<game::GUI_Manager>();
    // Only the table is wired, so the toggle has to manage without the run manager, hero or
    // joystick.
    gui->StatsTable = world.CreateObject("Stats");
    gui->StatsTable->SetActive(false);
    gui->ActiveStatsTable();
    EXPECT_TRUE(gui->isStatsTable);
    EXPECT_TRUE(gui->StatsTable->ActiveSelf());
    EXPECT_EQ(Time::TimeScale(), 1);
    gui->ActiveStatsTable();
    EXPECT_FALSE(gui->isStatsTable);
    EXPECT_FALSE(gui->StatsTable->ActiveSelf());
}

TEST_F(RunFixture, MapChoiceActivatesOneRoot) {
    struct Case {
        int select;
        bool first, second;
    };
    // 1 and 2 pick a root; 0 and 3 stand for values outside that range and leave both off.
    for (const Case& c : {Case{1, true, false}, Case{2, false, true}, Case{0, false, false}, Case{3, false, false}}) {
        prefs.SetInt("SelectMap", c.select);
        GameObject* dungeon = world.CreateObject("Dungeon");
        GameObject* jungle = world.CreateObject("Jungle");
        // Both roots start off, so one that is active afterwards was switched on by the map
        // manager.
        dungeon->SetActive(false);
        jungle->SetActive(false);
        GameObject* go = world.CreateObject("Maps");
        // Kept inactive while the component is added and wired. Activating it is what applies the
        // choice, without a tick, so the preference and both roots must be set by then.
        go->SetActive(false);
        auto* mm = go->AddComponent<game::MapManager>();
        mm->map1 = dungeon;
        mm->map2 = jungle;
        go->SetActive(true);
        EXPECT_EQ(mm->map, c.select);
        EXPECT_EQ(dungeon->ActiveSelf(), c.first) << c.select;
        EXPECT_EQ(jungle->ActiveSelf(), c.second) << c.select;
    }
}

TEST_F(RunFixture, StrayGemsLandWithinThreeUnitsOfTheHero) {
    GameObject* heroObj = world.CreateObject("Hero");
    // Away from the origin, so offsets measured from the hero can't be confused with world
    // positions.
    heroObj->transform.SetPosition({40, -10, 0});
    auto* wall = world.CreateObject("Wall")->AddComponent<game::Wall>();
    wall->player = heroObj;
    GameObject* gem = world.CreateObject("Gem");
    log::SetQuiet(true);
    std::set<int> xs, ys;
    // If the six offsets are equally likely, a given one is missed on an axis with chance
    // (5/6)^400, which is practically nil.
    for (int i = 0; i < 400; ++i) {
        wall->Relocate(*gem);
        const Vec3 p = gem->transform.Position();
        const float dx = p.x - 40, dy = p.y + 10;
        EXPECT_EQ(dx, std::floor(dx));
        EXPECT_EQ(p.z, 0);
        xs.insert(static_cast<int>(dx));
        ys.insert(static_cast<int>(dy));
    }
    log::SetQuiet(false);
    // Whole steps with the upper end left out: with the hero at x 40 a gem lands on 37 to 42, not
    // on 43.
    EXPECT_EQ(xs, (std::set<int>{-3, -2, -1, 0, 1, 2}));
    EXPECT_EQ(ys, (std::set<int>{-3, -2, -1, 0, 1, 2}));
}

TEST_F(RunFixture, GemRunningIntoAWallIsSentBack) {
    PhysicsWorld phys;
    world.AddSystem(&phys);
    world.SetService(&phys);
    GameObject* heroObj = world.CreateObject("Hero");
    // The hero stands far from the wall, so a gem near x -50 can only have been moved there, not
    // have drifted.
    heroObj->transform.SetPosition({-50, 0, 0});
    GameObject* wallObj = world.CreateObject("Wall");
    wallObj->SetTag("Wall");
    wallObj->transform.SetPosition({3, 0, 0});
    wallObj->AddComponent<BoxCollider2D>()->size = {1, 10};
    wallObj->AddComponent<game::Wall>()->player = heroObj;
    GameObject* gem = world.CreateObject("Gem");
    gem->SetTag("EXP");
    auto* body = gem->AddComponent<Rigidbody2D>();
    gem->AddComponent<CircleCollider2D>()->radius = 0.25f;
    Tick();
    // The wall's left face is at 2.5 and the gem's radius is 0.25, so they touch with the gem at
    // 2.25. At 20 units a second it covers 0.4 a tick and gets there in about six of the 20 ticks.
    body->SetVelocity({20, 0});
    Tick(20);
    EXPECT_LT(std::fabs(gem->transform.Position().x + 50), 4.0f);
    // The physics world is a local that dies before the fixture's world, so objects, system and
    // service pointer are taken out first; otherwise the world would keep pointers to a dead
    // object.
    world.DestroyAllObjects();
    world.RemoveSystem(&phys);
    world.SetService<PhysicsWorld>(nullptr);
}
