// HUD widgets: the health bar, the pause menu and side panels, the map choice and the walls.
#include <set>

#include "RunFixture.h"
#include "engine/core/Log.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxShape.h"
#include "engine/physics/CircleShape.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/hud/GUI_Manager.h"
#include "game/hud/HealthBar.h"
#include "game/maps/MapManager.h"
#include "game/maps/Wall.h"

using namespace run_test;

namespace {

// Red at 0 and green at 1, so every share between them has its own colour and a wrong share shows
// up as a wrong colour.
const Gradient kBarColors({{Color::Red(), 0}, {Color::Green(), 1}});

struct Bar {
    game::HealthBar* bar;
    UiSlider* slider;
    UiImage* fill;
};

// Wires the references by hand: the slider sits on the bar's own entity and the fill on a child.
// The returned pointers are borrowed, as the objects belong to the world.
Bar MakeBar(World& w) {
    Entity* go = w.CreateObject("Bar");
    auto* hb = go->Add<game::HealthBar>();
    hb->slider = go->Add<UiSlider>();
    hb->fill = w.CreateObject("Fill", go)->Add<UiImage>();
    hb->Gradient = kBarColors;
    return {hb, hb->slider.Get(), hb->fill.Get()};
}

} // namespace

TEST_F(RunFixture, HealthBarShowsTheShareInTheGradientColour) {
    Bar b = MakeBar(world);
    b.bar->SetMaxHealth(100);
    // The slider keeps raw points while Normalized() gives the share: 25 of 100 is 0.25, and the
    // fill takes the gradient's colour at that share.
    b.bar->SetHealth(25);
    EXPECT_FLOAT_EQ(b.slider->value, 25);
    EXPECT_FLOAT_EQ(b.bar->Normalized(), 0.25f);
    EXPECT_EQ(b.fill->color, kBarColors.Evaluate(0.25f));
    b.bar->SetMaxHealthBoss(800);
    // The number label is attached only for the boss half; the calls above run without one. The
    // text keeps the fraction, so 612.5 is not rounded.
    b.bar->curHealth = Label(world, "BossHp");
    b.bar->SetHealthBoss(612.5f);
    EXPECT_EQ(b.bar->curHealth->text, "612.5");
}

TEST_F(RunFixture, HealthBarWithoutAMaximumStartsEmptyNotNaN) {
    Bar b = MakeBar(world);
    // Value and maximum both at 0 would make the share 0 / 0, which is NaN and would spread into
    // the colour. The expected share is 0, the red end of the gradient.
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
    auto* gui = world.CreateObject("GUI")->Add<game::GUI_Manager>();
    gui->gm = gm;
    gui->Warrior = hero;
    gui->joystick = gm->joystick;
    gui->Pause = world.CreateObject("Pause");
    gui->Pause->Activate(false);
    // Two presses go from 1 to 1.25 to 1.5, so Continue() has a speed other than the default to
    // bring back.
    gm->GameSpeed();
    gm->GameSpeed();
    ASSERT_FLOAT_EQ(gm->gameSpeed, 1.5f);
    gui->ActivePauseMenu();
    EXPECT_TRUE(gui->Pause->IsSelfActive());
    EXPECT_FALSE(gm->joystick->IsSelfActive());
    EXPECT_EQ(Time::TimeScale(), 0);
    gm->GameSpeed();
    EXPECT_EQ(Time::TimeScale(), 0) << "the speed button behind the panel does nothing";
    gui->Continue();
    EXPECT_FALSE(gui->Pause->IsSelfActive());
    // Also shows that the press during the pause changed nothing: had it counted, the run would
    // resume at 1.75.
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.5f);
    EXPECT_FALSE(gm->joystick->IsSelfActive()) << "keyboard play keeps the joystick hidden";
    // The same pause and resume now brings the joystick back, because the hero is played on a
    // mobile device.
    hero->isMobile = true;
    gui->ActivePauseMenu();
    gui->Continue();
    EXPECT_TRUE(gm->joystick->IsSelfActive());
}

TEST_F(RunFixture, SidePanelsToggleWithoutPausing) {
    StartRun();
    auto* gui = world.CreateObject("GUI")->Add<game::GUI_Manager>();
    gui->StatsTable = world.CreateObject("Stats");
    gui->StatsTable->Activate(false);
    gui->ActiveStatsTable();
    EXPECT_TRUE(gui->isStatsTable);
    EXPECT_TRUE(gui->StatsTable->IsSelfActive());
    // Unlike the pause menu, an open stats table leaves the run going at full speed.
    EXPECT_EQ(Time::TimeScale(), 1);
    gui->ActiveStatsTable();
    EXPECT_FALSE(gui->isStatsTable);
    EXPECT_FALSE(gui->StatsTable->IsSelfActive());
}

TEST_F(RunFixture, MapChoiceActivatesOneRoot) {
    struct Case {
        int select;
        bool first, second;
    };
    // Choices 0 and 3 name no map, and then both roots stay off.
    for (const Case& c :
         {Case{1, true, false}, Case{2, false, true}, Case{0, false, false}, Case{3, false, false}}) {
        prefs.SetInt("SelectMap", c.select);
        Entity* dungeon = world.CreateObject("Dungeon");
        Entity* jungle = world.CreateObject("Jungle");
        dungeon->Activate(false);
        jungle->Activate(false);
        Entity* go = world.CreateObject("Maps");
        // The manager is added to a switched-off entity so that both map references are set before
        // it starts. Activating the entity then applies the choice at once, without a tick.
        go->Activate(false);
        auto* mm = go->Add<game::MapManager>();
        mm->map1 = dungeon;
        mm->map2 = jungle;
        go->Activate(true);
        EXPECT_EQ(mm->map, c.select);
        EXPECT_EQ(dungeon->IsSelfActive(), c.first) << c.select;
        EXPECT_EQ(jungle->IsSelfActive(), c.second) << c.select;
    }
}

TEST_F(RunFixture, StrayGemsLandWithinThreeUnitsOfTheHero) {
    Entity* heroObj = world.CreateObject("Hero");
    heroObj->transform.SetPosition({40, -10, 0});
    auto* wall = world.CreateObject("Wall")->Add<game::Wall>();
    wall->player = heroObj;
    Entity* gem = world.CreateObject("Gem");
    log::SetQuiet(true);
    std::set<int> xs, ys;
    // The landing spot is random, so many draws are collected and the sets below must hold all six
    // whole offsets on each axis. They run from -3 to 2; 3 itself is never drawn.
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
    EXPECT_EQ(xs, (std::set<int>{-3, -2, -1, 0, 1, 2}));
    EXPECT_EQ(ys, (std::set<int>{-3, -2, -1, 0, 1, 2}));
}

TEST_F(RunFixture, GemRunningIntoAWallIsSentBack) {
    // The physics world is local to this test while the fixture's world outlives it, so it has to
    // be taken out again at the end.
    PhysicsWorld phys;
    world.AddSystem(&phys);
    world.SetService(&phys);
    Entity* heroObj = world.CreateObject("Hero");
    heroObj->transform.SetPosition({-50, 0, 0});
    Entity* wallObj = world.CreateObject("Wall");
    wallObj->SetTag("Wall");
    wallObj->transform.SetPosition({3, 0, 0});
    wallObj->Add<BoxShape>()->size = {1, 10};
    wallObj->Add<game::Wall>()->player = heroObj;
    Entity* gem = world.CreateObject("Gem");
    gem->SetTag("EXP");
    auto* body = gem->Add<Body>();
    gem->Add<CircleShape>()->radius = 0.25f;
    Tick();
    // The gem's edge has 2.25 units to go to the wall's face at 2.5. At 20 units a second, 20
    // ticks of 0.02 seconds would cover 8, so it surely gets there.
    body->SetVelocity({20, 0});
    Tick(20);
    EXPECT_LT(std::fabs(gem->transform.Position().x + 50), 4.0f);
    // Order matters: the objects go first, while the physics world they use is still registered,
    // then the system and the service, so nothing keeps a pointer to the local object.
    world.DestroyAllObjects();
    world.RemoveSystem(&phys);
    world.SetService<PhysicsWorld>(nullptr);
}
