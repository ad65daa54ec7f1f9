// The real scenes, headless: menu to run, a run played by the built-in player, pauses, loss,
// restart and exit, and what they leave in the save file.
#include <gtest/gtest.h>

#include <string>

#include "app/autoplay/AutoPlayer.h"
#include "engine/core/World.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"
#include "game/hero/Warrior.h"
#include "game/hud/GUI_Manager.h"
#include "game/run/GameManager.h"
#include "support/RealRun.h"

namespace {

// Plays the real scenes through button clicks, direct calls and simulated frames, then checks the
// scene index, the clock, the time scale and the saved gold. Every test calls Start first, because
// the platform the other helpers read comes from that boot. Run ticks the world itself and watches
// the speed on each tick, while Frames steps a few frames to let a click or a scene change take
// effect. Gm and Hero look their objects up on each call, so a test that crosses a scene load asks
// again instead of keeping an old pointer.
class RunFlowTest : public test_support::RealRun {
  protected:
    void Start(content::BootOptions boot) { Boot(boot, test_support::RunSetup().Seed(7)); }
    // Steps in sixtieths of a second until world time has moved on by `seconds`. If that clock
    // stands still, the guard ends the loop after 200000 ticks instead of hanging the test.
    void Run(double seconds) {
        engine::World& w = platform->world();
        double end = w.time().time + seconds;
        for (int guard = 0; w.time().time < end && guard < 200000; ++guard) {
            w.Tick(1.0f / 60.0f);
            // Zero means paused and is let through; a value between 0 and 1 fails. The fatal
            // assertion returns from Run only, so the calling test goes on, already marked as
            // failed.
            if (w.time().timeScale > 0) {
                ASSERT_GE(w.time().timeScale, 1.0f) << "a resume must restore the game speed";
            }
        }
    }
    engine::UiButton* Button(const std::string& label) { return AnyButton(label); }
    game::GameManager* Gm() { return game::GameManager::gm.Get(); }
    game::Warrior* Hero() {
        engine::Entity* go = platform->world().FindByTag("Player");
        return go ? go->Get<game::Warrior>() : nullptr;
    }
};

TEST_F(RunFlowTest, MenuLeadsIntoTheChosenRunWithTheChosenHero) {
    Start({});
    // Start has already booted the platform; loading scene 0 by hand puts the test at the menu,
    // and the run is expected later as scene 1.
    platform->world().LoadSceneNow(0);
    Frames(2);
    Button("PLAY")->Click();
    ASSERT_NE(Button("Rogue"), nullptr);
    Button("Rogue")->Click();
    ASSERT_NE(Button("Dungeon"), nullptr);
    Button("Dungeon")->Click();
    Frames(2);
    EXPECT_EQ(platform->world().ActiveSceneIndex(), 1);
    ASSERT_NE(Hero(), nullptr);
    EXPECT_TRUE(Hero()->isRogue);
    ASSERT_NE(platform->world().Find("Map1"), nullptr) << "the dungeon is shown";
    EXPECT_EQ(platform->world().Find("Map2"), nullptr);
    EXPECT_NE(platform->world().Find("MenuManager"), nullptr) << "the menu object survives the load";
}

TEST_F(RunFlowTest, PlayedRunKeepsTimeAndSpeedHonestThroughPausesAndLoss) {
    content::BootOptions boot;
    boot.hero = 2;
    boot.map = 2;
    boot.addPlayer = app::AttachAutoPlayer;
    Start(boot);
    // The extra half second keeps the label steady: with the allowed 0.1 either way the clock
    // reads 30.4 to 30.6, which shows as 00:30 throughout.
    Run(30.5);
    game::GameManager* gm = Gm();
    ASSERT_NE(gm, nullptr);
    EXPECT_NEAR(gm->time, 30.5, 0.1);
    EXPECT_EQ(gm->t_time->text, "00:30");

    // The speed button is found by the label it carries at that moment, so two clicks step the run
    // from 1 to 1.25 and then to 1.5. The odd speed matters later: a resume that fell back to 1
    // would show.
    Button("X1")->Click();
    Button("X1.25")->Click();
    EXPECT_FLOAT_EQ(platform->world().time().timeScale, 1.5f);
    platform->world().Find("GameManager")->Get<game::GUI_Manager>()->ActivePauseMenu();
    Frames(1);
    EXPECT_EQ(platform->world().time().timeScale, 0.0f);
    // Taken one frame after the pause, then compared exactly: even one frame's worth of added time
    // in the next 30 would fail.
    float frozen = gm->time;
    Frames(30);
    EXPECT_EQ(gm->time, frozen) << "the clock stops while paused";
    Button("Continue")->Click();
    EXPECT_FLOAT_EQ(platform->world().time().timeScale, 1.5f);

    // A hit at zero health opens the loss panel; the built-in player continues.
    Hero()->curHealth = 1;
    Hero()->TakeDamage(50);
    Frames(3);
    EXPECT_GT(Hero()->curHealth, 0) << "revived";
    EXPECT_GT(platform->world().time().timeScale, 0);
    // Playing on after the revival puts every tick through the speed check in Run, so a continue
    // that left the game slowed would be caught here.
    Run(20);
}

TEST_F(RunFlowTest, RestartAndExitSaveTheRunsGold) {
    content::BootOptions boot;
    boot.map = 1;
    Start(boot);
    Frames(3);
    // The run starts with no gold in these checks, so 150 added must be saved as exactly 150.
    Gm()->gold += 150;
    platform->world().Find("GameManager")->Get<game::GUI_Manager>()->ActivePauseMenu();
    ASSERT_NE(Button("Restart"), nullptr);
    Button("Restart")->Click(); // the pause panel's restart
    Frames(3);
    // The gold is kept in two stores under keys that differ in their capital letter; both must
    // agree after a restart.
    EXPECT_EQ(platform->save().LoadInt("gold"), 150);
    EXPECT_EQ(platform->prefs().GetInt("Gold"), 150);
    ASSERT_NE(Gm(), nullptr);
    EXPECT_EQ(Gm()->gold, 150) << "the new run starts from the saved gold";
    // Gm() finds the manager again after the restart. Its gold began at 150, so 25 more must leave
    // 175 in the save.
    Gm()->gold += 25;
    Gm()->ExitGame();
    Frames(3);
    EXPECT_EQ(platform->world().ActiveSceneIndex(), 0);
    EXPECT_EQ(platform->save().LoadInt("gold"), 175);
}

TEST_F(RunFlowTest, ClosingTheWindowMidRunSavesAsLeavingDoes) {
    content::BootOptions boot;
    boot.map = 2;
    Start(boot);
    Frames(3);
    Gm()->gold += 40;
    // No frame runs between the request and the check, so the handler has to save before it
    // returns.
    platform->onQuitRequest();
    EXPECT_EQ(platform->save().LoadInt("gold"), 40);
}

// The pause screen's side panels share one place: one at a time, each with its close cross; Escape
// closes the open one before it resumes, and resuming closes them all.
TEST_F(RunFlowTest, SidePanelsOpenOneAtATimeAndNeverOutliveThePause) {
    content::BootOptions boot;
    boot.map = 1;
    Start(boot);
    Frames(3);
    auto* gui = platform->world().Find("GameManager")->Get<game::GUI_Manager>();
    const std::vector<std::pair<std::string, engine::Entity*>> panels = {{"Stats", gui->StatsTable.Get()},
                                                                         {"Inventory", gui->inventory.Get()},
                                                                         {"Magic Book", gui->MagicBook.Get()},
                                                                         {"Settings", gui->Setting.Get()}};
    // Counts the panels that really show: the check covers the whole tree, so a panel under a
    // hidden parent counts as closed.
    auto open = [&] {
        int n = 0;
        for (const auto& [label, panel] : panels)
            n += panel->IsActiveInTree();
        return n;
    };
    auto escape = [&] { PressKey(SDL_SCANCODE_ESCAPE); };
    gui->ActivePauseMenu();
    Frames(1);
    // Each round ends with its panel open again, so the next click meets an open neighbour.
    // Inventory, for example, is opened while Stats still shows, and the count must stay at 1.
    for (const auto& [label, panel] : panels) {
        ASSERT_NE(Button(label), nullptr) << label;
        Button(label)->Click();
        Frames(1);
        EXPECT_TRUE(panel->IsActiveInTree()) << label;
        EXPECT_EQ(open(), 1) << label << " opens alone";
        // Its own close cross closes it.
        std::vector<engine::UiButton*> buttons;
        panel->FindAllInChildren(buttons);
        engine::UiButton* close = nullptr;
        for (engine::UiButton* b : buttons)
            if (b->entity().name == "Close") close = b;
        ASSERT_NE(close, nullptr) << label << " has a close button";
        close->Click();
        Frames(1);
        EXPECT_EQ(open(), 0) << label;
        Button(label)->Click();
        Frames(1);
    }
    EXPECT_EQ(open(), 1);
    escape();
    EXPECT_EQ(open(), 0) << "Escape closes the open panel first";
    EXPECT_EQ(platform->world().time().timeScale, 0.0f) << "and the run stays paused";
    // Opens a panel again so that Continue has something to close; after the Escape above the
    // count would be 0 anyway.
    Button("Stats")->Click();
    Button("Continue")->Click();
    Frames(1);
    EXPECT_EQ(open(), 0) << "resuming closes every panel";
    EXPECT_GT(platform->world().time().timeScale, 0.0f);
}

} // namespace
