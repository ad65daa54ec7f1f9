// Saving on restart and the exits, the kill threshold, the best time and the run-complete screen.
#include "RunFixture.h"
#include "game/run/MenuComplete.h"
#include "game/run/SceneManagerrr.h"
#include "game/spawning/Spawn_Map_Forest.h"
#include "game/spawning/Test_SpawnManager.h"

using namespace run_test;

// Each case enters a new run with 1000 gold, earns 150 and leaves by another route. The save
// store, the preferences and the menu must then agree on 1150, so an exit that skips one of the
// three fails here.
TEST_F(RunFixture, LeavingSavesGoldAndLoadsTheNextScene) {
    struct Case {
        const char* how;
        int scene; // -1: the window closed, no load
    };
    for (const Case& c :
         {Case{"restart", kRunScene}, Case{"exit", 0}, Case{"back", kRunScene - 1}, Case{"quit", -1}}) {
        SCOPED_TRACE(c.how);
        prefs.SetInt("Gold", 1000);
        // The store outlives each case. Without the delete, the 1150 written by the previous case
        // would pass the check below even if this exit saved nothing; now a missing save reads
        // back as -1.
        store.DeleteKey("gold");
        StartRun();
        gm->gold += 150;
        const std::string how = c.how;
        if (how == "restart")
            gm->RestartGame();
        else if (how == "exit")
            gm->ExitGame();
        else if (how == "back") {
            // The run scene has no such component, so it is made here and handed the run manager
            // before Exit is called.
            auto* sm = world.CreateObject("Scenes")->Add<game::SceneManagerrr>();
            sm->gm = gm;
            sm->Exit();
        } else
            gm->SaveOnQuit();
        EXPECT_EQ(store.LoadInt("gold", -1), 1150);
        EXPECT_EQ(prefs.GetInt("Gold"), 1150);
        EXPECT_EQ(menu->Gold, 1150);
        // The gold is checked before this frame, so it must be written inside the exit call
        // itself. The scene index is read only after it, which gives a requested load a frame to
        // happen.
        Tick();
        EXPECT_EQ(world.ActiveSceneIndex(), c.scene < 0 ? kRunScene : c.scene);
    }
}

TEST_F(RunFixture, KillsAreSavedOnlyAboveTheThreshold) {
    struct Case {
        int kills;
        int saved;
    };
    // The fixture sets enemyDieMax to 100, so 100 kills sit exactly on the threshold and must
    // leave the 7 alone; 101 is the first count that replaces it.
    for (const Case& c : {Case{50, 7}, Case{100, 7}, Case{101, 101}}) {
        store.SaveInt("enemydie", 7);
        StartRun();
        save->EnemyDie = 7;
        gm->enemyDie = c.kills;
        gm->ExitGame();
        EXPECT_EQ(store.LoadInt("enemydie"), c.saved) << c.kills << " kills";
        // Gives the scene load asked for by ExitGame its frame before the next case loads the run
        // again.
        Tick();
    }
}

// The best count moves on every run that beats it, below the threshold too, and never goes down;
// a save from before the key starts from the kill record.
TEST_F(RunFixture, BestKillsKeepTheMostOfAnyRun) {
    struct Case {
        int storedBest; // -1: the key is absent
        int storedRecord;
        int kills;
        int best;
        int record;
    };
    // The last three columns are the kills, then the best and the record expected afterwards. With
    // 40 stored, 60 kills raise the best to 60, but the record stays 7 because 60 is not above
    // 100. With no best stored, the record of 120 takes its place and 30 kills do not beat it. The
    // last row expects a 0 to be written, not the key left absent.
    const Case cases[] = {{40, 7, 60, 60, 7},
                          {90, 7, 60, 90, 7},
                          {90, 7, 150, 150, 150},
                          {-1, 120, 30, 120, 120},
                          {-1, 0, 0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.storedBest << " best, " << c.kills << " kills");
        store.DeleteKey("bestkills");
        if (c.storedBest >= 0) store.SaveInt("bestkills", c.storedBest);
        store.SaveInt("enemydie", c.storedRecord);
        StartRun();
        gm->enemyDie = c.kills;
        gm->ExitGame();
        EXPECT_EQ(store.LoadInt("bestkills", -1), c.best);
        EXPECT_EQ(store.LoadInt("enemydie"), c.record);
        Tick();
    }
}

TEST_F(RunFixture, BestTimeReplacedOnlyWhenStrictlyShorter) {
    struct Case {
        float m, s;
        bool replaces;
    };
    // Minutes decide before seconds: against 21:30, a time of 20:45 wins despite its larger
    // seconds and 22:00 loses despite its smaller ones. An equal 21:30 changes nothing.
    const Case cases[] = {{21, 7, true}, {20, 45, true}, {21, 30, false}, {21, 31, false}, {22, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.m << ":" << c.s);
        // Written back for each case, since a shorter time replaces it in the store, and before
        // StartRun, where the save manager is created.
        store.SaveFloat("minutes1", 21);
        store.SaveFloat("seconds1", 30);
        StartRun();
        ASSERT_FLOAT_EQ(save->minutes1, 21) << "the record is read at creation";
        gm->SaveTimeStage1(c.m, c.s);
        EXPECT_FLOAT_EQ(store.LoadFloat("minutes1"), c.replaces ? c.m : 21);
        EXPECT_FLOAT_EQ(store.LoadFloat("seconds1"), c.replaces ? c.s : 30);
    }
}

// With neither key stored the record starts at 999:999, so even a slow 58:59 is shorter and gets
// saved.
TEST_F(RunFixture, FirstCompletionAlwaysBecomesTheRecord) {
    StartRun();
    EXPECT_FLOAT_EQ(save->minutes1, 999);
    EXPECT_FLOAT_EQ(save->seconds1, 999);
    gm->SaveTimeStage1(58, 59);
    EXPECT_FLOAT_EQ(store.LoadFloat("minutes1"), 58);
    EXPECT_FLOAT_EQ(store.LoadFloat("seconds1"), 59);
}

TEST_F(RunFixture, RunCompleteScreenAndTheEndlessPhase) {
    StartRun();
    auto* mc = world.CreateObject("Complete")->Add<game::MenuComplete>();
    auto* forest = world.CreateObject("Forest")->Add<game::Spawn_Map_Forest>();
    auto* dungeon = world.CreateObject("Dungeon")->Add<game::Test_SpawnManager>();
    mc->gm = gm;
    mc->war = hero;
    mc->bt_speed = gm->bt_speed;
    mc->spawn_Map_Forest = forest;
    mc->test_SpawnManager = dungeon;
    mc->time = Label(world, "CompleteTime");
    for (const char* name : {"Panel", "Rewards"}) {
        Entity* p = world.CreateObject(name);
        p->Activate(false);
        mc->child.push_back(p);
    }
    gm->gameSpeed = 1.5f;
    // This is 1267.4 s, expected to show as 21 minutes and 7 whole seconds, without a leading
    // zero. No frame runs before lose(), so DisplayTime is called by hand.
    gm->time = 21 * 60 + 7.4f;
    gm->DisplayTime();

    mc->lose();
    EXPECT_EQ(Time::TimeScale(), 0);
    EXPECT_TRUE(mc->child[0]->IsSelfActive());
    EXPECT_TRUE(mc->child[1]->IsSelfActive());
    EXPECT_FALSE(gm->bt_speed->IsSelfActive());
    EXPECT_EQ(mc->time->text, "Time: 21:7");
    EXPECT_FLOAT_EQ(store.LoadFloat("minutes1"), 21);
    EXPECT_FLOAT_EQ(store.LoadFloat("seconds1"), 7);

    mc->continuee();
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.5f) << "resumes at the game speed, not at 1";
    EXPECT_FALSE(mc->child[0]->IsSelfActive());
    EXPECT_TRUE(gm->bt_speed->IsSelfActive());
    // The tuples are built after continuee(), so they hold the limits it left on both spawners.
    for (auto [pc, mobile, chest] :
         {std::tuple{forest->MaxEnemyPC, forest->MaxEnemyMobile, forest->canDropChestGold},
          std::tuple{dungeon->MaxEnemyPC, dungeon->MaxEnemyMobile, dungeon->canDropChestGold}}) {
        EXPECT_EQ(pc, 300);
        EXPECT_EQ(mobile, 150);
        EXPECT_FALSE(chest);
    }
}
