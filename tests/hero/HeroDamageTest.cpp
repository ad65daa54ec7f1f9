// Hits on the hero: armor, the hit window, the flash, the number, the bar and the loss panel.
#include "HeroFixture.h"
#include "game/run/DebugGame.h"
#include "game/run/GameManager.h"

using namespace hero_test;

namespace {

/// Counts how often the loss panel is opened.
struct OpenCounter : Behaviour<OpenCounter> {
    int opened = 0;
    void OnActivate() override { ++opened; }
};

// Each test builds its hero through Ready, and the tests about losing also call MakeRun first so
// that a GameManager with a loss panel and a joystick exists when the hit lands.
class Damage : public HeroFixture {
  protected:
    Warrior* Ready(int armor) {
        // Armor is written by the configure callback, while the hero is still inactive, and the
        // frame after it lets the hero start up before the first hit.
        Warrior* w = MakeHero([armor](Warrior& h) { h.armor = armor; });
        Tick();
        return w;
    }
    /// The text of the most recent damage number in the world.
    std::string LastNumber() {
        Entity* n = world.Find("DamageText (copy)");
        return n ? n->Get<TextMesh>()->text : "";
    }
    game::GameManager* MakeRun() {
        Entity* go = world.CreateObject("GameManager");
        run = go->Add<game::GameManager>();
        Entity* lose = world.CreateObject("LoseUI");
        // The panel is switched off before the counter is added, so opened stays 0 until the run
        // itself activates the panel.
        lose->Activate(false);
        counter = lose->Add<OpenCounter>();
        run->LoseUI = lose;
        run->joystick = world.CreateObject("Joystick");
        return run;
    }
    game::GameManager* run = nullptr;
    OpenCounter* counter = nullptr;
};

} // namespace

TEST_F(Damage, ArmorReducesEachHitToAtLeastOne) {
    struct Case {
        int damage, armor, cost;
    };
    // The cost is damage minus armor with a floor of 1: 10 - 3 = 7 and 10 - 9 = 1, while 10 - 20
    // would be -10 and still costs 1.
    for (const Case& c : {Case{10, 3, 7}, Case{10, 9, 1}, Case{10, 20, 1}, Case{10, 0, 10}, Case{3, 2, 1}}) {
        SCOPED_TRACE(testing::Message() << c.damage << " vs armor " << c.armor);
        Warrior* w = Ready(c.armor);
        w->TakeDamage(c.damage);
        EXPECT_FLOAT_EQ(w->curHealth, kSceneMaxHealth - c.cost);
        EXPECT_EQ(LastNumber(), "-" + std::to_string(c.cost));
        EXPECT_FLOAT_EQ(bar->slider->value, w->curHealth);
        world.Destroy(hero);
        // 30 frames of 0.02 s make 0.6 s, longer than the template's timeDestroy of 0.5 s, so this
        // case's number is gone before LastNumber searches again.
        Tick(30);
    }
}

TEST_F(Damage, HitsInsideTheWindowAreDroppedAndTheFlashEnds) {
    Warrior* w = Ready(0);
    w->TakeDamage(10);
    EXPECT_TRUE(w->isTakedamage);
    EXPECT_TRUE(w->canTakedamage);
    EXPECT_EQ(sprite->color, Color::Red());
    Run(0.1f);
    w->TakeDamage(10);
    EXPECT_FLOAT_EQ(w->curHealth, 90) << "0.1 s later: dropped";
    Run(0.1f);
    EXPECT_FALSE(w->isTakedamage);
    EXPECT_FALSE(w->canTakedamage);
    EXPECT_EQ(sprite->color, Color::White());
    w->TakeDamage(10);
    EXPECT_FLOAT_EQ(w->curHealth, 80) << "0.2 s after the first: counted";
}

TEST_F(Damage, NumberIsPooledAboveTheHeroAndGoesBack) {
    Warrior* w = Ready(0);
    // Away from the origin, a number left at its default position would fail the height check.
    hero->transform.SetPosition({2, 3, 0});
    Tick();
    w->TakeDamage(4);
    Entity* n = world.Find("DamageText (copy)");
    ASSERT_NE(n, nullptr);
    EXPECT_NEAR(n->transform.Position().y, hero->transform.Position().y + 0.5f, 1e-5);
    EXPECT_EQ(n->Get<TextMesh>()->color, Color::Red());
    Run(0.6f);
    EXPECT_FALSE(n->IsSelfActive()) << "back in the pool after its timeDestroy";
}

TEST_F(Damage, FatalHitOpensTheLossPanelOnce) {
    MakeRun();
    Warrior* w = Ready(0);
    // Health is not cut at zero: 5 - 7 leaves -2, and the number shows the whole hit of 7, not the
    // 5 that was left.
    w->curHealth = 5;
    w->TakeDamage(7);
    EXPECT_FLOAT_EQ(w->curHealth, -2);
    EXPECT_EQ(LastNumber(), "-7");
    EXPECT_EQ(counter->opened, 1);
    EXPECT_FALSE(run->joystick->IsSelfActive());
    EXPECT_EQ(Time::TimeScale(), 0);
    // One more counted hit would bring health to -9.
    for (int i = 0; i < 5; ++i) {
        Tick();
        w->TakeDamage(7);
    }
    EXPECT_FLOAT_EQ(w->curHealth, -2) << "the window never closes while the run is paused";
    EXPECT_EQ(counter->opened, 1);
}

// Losing is decided while a hit is taken, not by watching health each frame, so three frames at
// zero health leave the run going.
TEST_F(Damage, HeroSetToZeroLosesOnlyOnItsNextHit) {
    MakeRun();
    Warrior* w = Ready(0);
    auto* debug = world.CreateObject("Debug")->Add<game::DebugGame>();
    debug->war = w;
    debug->Die();
    Tick(3);
    EXPECT_EQ(counter->opened, 0);
    EXPECT_EQ(Time::TimeScale(), 1);
    w->TakeDamage(1);
    EXPECT_EQ(counter->opened, 1);
}

TEST_F(Damage, DebugRunsCannotLose) {
    MakeRun()->isDebug = true;
    Warrior* w = Ready(0);
    w->curHealth = 1;
    // This takes health from 1 to -49, which would end an ordinary run.
    w->TakeDamage(50);
    EXPECT_EQ(counter->opened, 0);
    EXPECT_EQ(Time::TimeScale(), 1);
}

TEST_F(Damage, HealthBarFollowsARaisedMaximum) {
    Warrior* w = Ready(0);
    w->maxHealth = 150;
    // 120 lies above the old maximum of 100, so the bar has to take over the new maximum as well
    // as the value.
    w->curHealth = 120;
    w->UpdateHealthBar();
    EXPECT_FLOAT_EQ(bar->slider->maxValue, 150);
    EXPECT_FLOAT_EQ(bar->slider->value, 120);
}
