// The run manager's clock, labels, game speed and registration.
#include "RunFixture.h"

using namespace run_test;

TEST_F(RunFixture, SetUpTakesHeroMenuAndStoredGold) {
    // Stored before StartRun(), because the manager takes its starting gold from the preferences
    // during set-up.
    prefs.SetInt("Gold", 1000);
    StartRun();
    EXPECT_EQ(GameManager::gm.Get(), gm);
    EXPECT_EQ(gm->war.Get(), hero);
    EXPECT_EQ(gm->menu.Get(), menu);
    EXPECT_EQ(gm->gold, 1000);
    gm->gold += 5;
    gm->enemyDie = 12;
    Tick();
    EXPECT_EQ(gm->t_gold->text, "1005");
    EXPECT_EQ(gm->t_enemyDie->text, "12");
}

TEST_F(RunFixture, ASecondRunManagerRemovesItself) {
    StartRun();
    Entity* extra = world.CreateObject("GameManager");
    extra->Add<GameManager>();
    Tick();
    EXPECT_EQ(GameManager::gm.Get(), gm);
    // The extra manager must not disturb the run either: the player tag still leads to the first
    // run's hero.
    EXPECT_EQ(world.FindByTag("Player"), &hero->entity());
    int managers = 0;
    for (Entity* root : world.Roots())
        if (root->Get<GameManager>()) ++managers;
    EXPECT_EQ(managers, 1);
}

TEST_F(RunFixture, ClockLabels) {
    StartRun();
    struct Case {
        float time;
        const char* label;
    };
    // Seconds are cut, not rounded, so 59.99 stays at 00:59. Minutes run on past an hour: 3725 =
    // 62 * 60 + 5 gives 62:05.
    for (const Case& c : {Case{59.99f, "00:59"}, Case{60, "01:00"}, Case{3725, "62:05"}, Case{0, "00:00"}}) {
        gm->time = c.time;
        gm->DisplayTime();
        EXPECT_EQ(gm->t_time->text, c.label) << c.time;
    }
}

TEST_F(RunFixture, ClockRunsOnGameTime) {
    StartRun();
    const float start = gm->time;
    Time::SetTimeScale(2);
    // Fifty ticks of 0.02 seconds make one second, which counts double at scale 2. At scale 0 the
    // same number of ticks adds nothing.
    Tick(50);
    EXPECT_NEAR(gm->time - start, 2.0f, 1e-3);
    Time::SetTimeScale(0);
    Tick(50);
    EXPECT_NEAR(gm->time - start, 2.0f, 1e-3);
}

TEST_F(RunFixture, SpeedButtonCycles) {
    struct Case {
        float maxGameSpeed;
        std::vector<float> speeds;
        std::vector<std::string> labels;
    };
    // At a maximum of 2 the press after X2 wraps round to X1.
    const Case cases[] = {
        {2, {1.25f, 1.5f, 1.75f, 2, 1}, {"X1.25", "X1.5", "X1.75", "X2", "X1"}},
        // Not reachable in quarter steps: climbs past it once, then stays.
        {1.6f, {1.25f, 1.5f, 1.75f, 1.75f, 1.75f}, {"X1.25", "X1.5", "X1.75", "X1.75", "X1.75"}},
    };
    StartRun();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maxGameSpeed);
        gm->gameSpeed = 1;
        // The button does nothing at scale 0, so each case starts from a running game.
        Time::SetTimeScale(1);
        gm->maxGameSpeed = c.maxGameSpeed;
        for (size_t i = 0; i < c.speeds.size(); ++i) {
            gm->GameSpeed();
            EXPECT_FLOAT_EQ(gm->gameSpeed, c.speeds[i]) << "press " << i + 1;
            EXPECT_FLOAT_EQ(Time::TimeScale(), c.speeds[i]);
            EXPECT_EQ(gm->t_speedgame->text, c.labels[i]);
        }
    }
}

// A pausing panel holds the run at scale 0; the speed button behind it must not resume the run.
TEST_F(RunFixture, SpeedButtonCannotResumeAPausedRun) {
    StartRun();
    gm->GameSpeed();
    hero->curHealth = 0;
    gm->CheckWinOrLose();
    ASSERT_EQ(Time::TimeScale(), 0);
    gm->GameSpeed();
    gm->GameSpeed();
    EXPECT_EQ(Time::TimeScale(), 0);
    // The presses are dropped, not saved up: the speed stays at the 1.25 chosen before the loss.
    EXPECT_FLOAT_EQ(gm->gameSpeed, 1.25f);
    EXPECT_EQ(gm->t_speedgame->text, "X1.25");
}

TEST_F(RunFixture, DebugModeHoldsTheGameSpeed) {
    StartRun();
    gm->isDebug = true;
    gm->gameSpeed = 1.5f;
    // In debug mode a tick writes gameSpeed back over the time scale, even over a pause. The loss
    // check is off as well, so a health of -3 opens no panel.
    Time::SetTimeScale(0);
    Tick();
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.5f);
    hero->curHealth = -3;
    gm->CheckWinOrLose();
    EXPECT_FALSE(gm->LoseUI->IsSelfActive());
}
