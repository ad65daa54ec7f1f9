// The results screen in the real run scene, headless: leaving after a loss or after the final boss
// opens it, every device can leave it, the built-in player answers it, and it stays on the screen.
// HB_WRITE_SHOTS=1 keeps a picture after a short real run as docs/shots/results.png (or $HB_SHOT_DIR).
#include <gtest/gtest.h>

#include <SDL_events.h>

#include <string>
#include <vector>

#include "app/autoplay/AutoPlayer.h"
#include "content/results/RunChart.h"
#include "engine/core/World.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiButton.h"
#include "game/hero/Warrior.h"
#include "game/results/RunRecord.h"
#include "game/results/Stat_Skill_Manager.h"
#include "game/run/GameManager.h"
#include "game/run/MenuComplete.h"
#include "support/RealRun.h"

namespace {

using engine::Entity;
using engine::Vec2;
using S = game::Stat_Skill_Manager;

// Builds on the real run scene and reaches the game through its singletons. Gm(), Stats() and
// Results() look the objects up again on each call, because Play Again and Main Menu replace the
// scene; a test that leaves the results asks afresh instead of keeping an earlier pointer.
class ResultsFlow : public test_support::RealRun {
  protected:
    // A boot that names no map gets map 2. The options come by value, so filling in the map leaves
    // the caller's copy as it was.
    void Start(content::BootOptions boot, bool offscreen = false) {
        if (!boot.map) boot.map = 2;
        Boot(boot, test_support::RunSetup().Picture(offscreen));
    }
    // ASSERT_NE returns from this helper only: a missing button fails the test without a null
    // dereference, but the calling test still goes on to its next line.
    void Tap(engine::UiButton* b) {
        ASSERT_NE(b, nullptr);
        Click(Centre(&b->entity()));
    }
    game::GameManager* Gm() { return game::GameManager::gm.Get(); }
    S* Stats() { return S::stats.Get(); }
    // Null when there is no stats manager or it has no table, so checks made after a new run has
    // started test the pointer before using it.
    Entity* Results() { return Stats() ? Stats()->resultTable.Get() : nullptr; }
    float TimeScale() { return platform->world().time().timeScale; }
    /// The hero falls and the loss panel opens.
    void Lose() {
        Entity* go = platform->world().FindByTag("Player");
        ASSERT_NE(go, nullptr);
        auto* hero = go->Get<game::Warrior>();
        // One point of health against a hit of 10000 makes the hero fall whatever health the run
        // had left, so the helper works after a few frames or after minutes of play.
        hero->curHealth = 1;
        hero->TakeDamage(10000);
        Frame();
        ASSERT_TRUE(Gm()->LoseUI && Gm()->LoseUI->IsSelfActive());
    }
};

TEST_F(ResultsFlow, LeavingAfterALossShowsTheRunsResultsFirst) {
    Start({});
    // With no stored gold, the 37 added below is the whole amount expected on the label and in the
    // save.
    platform->prefs().SetInt("Gold", 0);
    // Ninety frames take the run clock past one second but not to two, which the survival label
    // shows as 0:1, without padding the seconds.
    for (int i = 0; i < 90; ++i)
        Frame();
    Stats()->SkillThunder(2500.5f);
    Gm()->gold += 37;
    Gm()->enemyDie = 12;
    Lose();
    Tap(Button("Exit"));
    ASSERT_NE(Results(), nullptr);
    EXPECT_TRUE(Results()->IsActiveInTree());
    EXPECT_FALSE(Gm()->LoseUI->IsSelfActive()) << "in place of the defeat panel";
    EXPECT_EQ(TimeScale(), 0) << "the run stays paused behind the results";
    EXPECT_EQ(platform->world().ActiveSceneIndex(), 1) << "nothing left yet";
    EXPECT_EQ(Stats()->t_thunder->text, "Thunder:" + std::string(15, ' ') + "2.5K DMG");
    EXPECT_EQ(Stats()->t_gold->text, "Gold Collected: 37");
    EXPECT_EQ(Stats()->t_Kills->text, "Kills: 12");
    EXPECT_EQ(Stats()->t_time->text, "Survival time: 0:1");
    EXPECT_EQ(Stats()->t_level->text, "Level: 1");

    // Leaving takes two taps: Exit only swapped the defeat panel for the results and kept scene 1,
    // while this one goes to scene 0 and saves the gold.
    Tap(Button("Main Menu"));
    Frame();
    EXPECT_EQ(platform->world().ActiveSceneIndex(), 0);
    // The save store's key is "gold" in lower case, apart from the "Gold" preference set at the
    // start.
    EXPECT_EQ(platform->save().LoadInt("gold"), 37) << "leaving saved the run's gold";
}

TEST_F(ResultsFlow, LeavingAfterTheFinalBossShowsTheResultsOverTheCompleteScreen) {
    Start({});
    for (int i = 0; i < 10; ++i)
        Frame();
    // Opens the complete screen directly, so the test needs no fight with the final boss.
    game::MenuComplete::_menuComplete->lose();
    Frame();
    Tap(Button("Exit"));
    ASSERT_NE(Results(), nullptr);
    EXPECT_TRUE(Results()->IsActiveInTree());
    for (const auto& panel : game::MenuComplete::_menuComplete->child)
        EXPECT_FALSE(panel->IsSelfActive()) << "the complete screen closes under the results";
    EXPECT_EQ(TimeScale(), 0);
    Tap(Button("Play Again"));
    Frame();
    ASSERT_NE(Gm(), nullptr);
    EXPECT_EQ(platform->world().ActiveSceneIndex(), 1) << "a fresh run";
    EXPECT_FALSE(Results() && Results()->IsSelfActive());
    // The results held the time scale at 0; a new run that kept it would stand still.
    EXPECT_GE(TimeScale(), 1.0f);
}

enum class Device { Touch, Keyboard, Gamepad };

// Runs the same test body once for each Device value, which GetParam() hands to it.
class LeaveResultsBy : public ResultsFlow, public ::testing::WithParamInterface<Device> {};

// Touch taps "Main Menu"; the keyboard and the pad move onto the first button and press it.
TEST_P(LeaveResultsBy, EveryDeviceLeavesTheResults) {
    Start({});
    Lose();
    // Opens the results without tapping Exit, so the device under test is the first to act on a
    // button.
    Stats()->Result();
    Frame();
    switch (GetParam()) {
    case Device::Touch: {
        engine::UiButton* b = Button("Main Menu");
        ASSERT_NE(b, nullptr);
        Touch(Centre(&b->entity()));
        Frame();
        EXPECT_EQ(platform->world().ActiveSceneIndex(), 0);
        // Touch ends here because it leaves for the menu scene. The keyboard and pad cases share
        // the checks below, which expect Play Again and a new run.
        return;
    }
    case Device::Keyboard:
        PressKey(SDL_SCANCODE_DOWN);
        break;
    case Device::Gamepad:
        PressPad(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
        break;
    }
    auto* focused = platform->ui().Focused();
    ASSERT_NE(focused, nullptr) << "a direction puts the focus on a button of the results";
    EXPECT_TRUE(focused->entity().IsActiveInTree());
    EXPECT_EQ(static_cast<engine::UiButton*>(focused)->label, "Play Again");
    if (GetParam() == Device::Gamepad)
        PressPad(SDL_CONTROLLER_BUTTON_A);
    else
        PressKey(SDL_SCANCODE_RETURN);
    Frame();
    EXPECT_FALSE(Results() && Results()->IsSelfActive()) << "a fresh run";
    EXPECT_GE(TimeScale(), 1.0f);
}

// TEST_P runs only for the values listed here, so a new Device needs an entry in this list as well
// as a case in the switch.
INSTANTIATE_TEST_SUITE_P(Devices, LeaveResultsBy,
                         ::testing::Values(Device::Touch, Device::Keyboard, Device::Gamepad));

TEST_F(ResultsFlow, TheBuiltInPlayerPlaysAgainFromTheResults) {
    content::BootOptions boot;
    boot.addPlayer = app::AttachAutoPlayer;
    Start(boot);
    for (int i = 0; i < 30; ++i)
        Frame();
    Stats()->Result();
    int waited = 0;
    // Counts the frames until the results are gone. The cap of 10 makes a player that doesn't
    // answer fail the check below instead of looping for good.
    for (; waited < 10 && Results() && Results()->IsSelfActive(); ++waited)
        Frame();
    EXPECT_LE(waited, 3) << "answered at once";
    EXPECT_FALSE(Results() && Results()->IsSelfActive());
    EXPECT_GE(TimeScale(), 1.0f);
    // The old run had already played 30 frames, so a clock this low shows that the run was
    // replaced and not just resumed.
    EXPECT_LT(Gm()->time, 0.2f) << "a fresh run";
}

TEST_F(ResultsFlow, EveryRowAndButtonStaysInsideTheScreen) {
    Start({});
    Lose();
    Stats()->Result();
    Frame();
    std::vector<engine::RectTransform*> rects;
    Results()->FindAllInChildren(rects);
    // Keeps the loop from passing on an empty or half-built table, where there would be little or
    // nothing to measure.
    ASSERT_GT(rects.size(), 40u);
    for (engine::RectTransform* rt : rects) {
        // Hidden elements are left out, since only what shows has to fit.
        if (!rt->entity().IsActiveInTree()) continue;
        const engine::RectF r = rt->ScreenRect();
        // The screen is 1280 by 720 here; half a pixel of slack on each side absorbs rounding in
        // the layout.
        EXPECT_GE(r.x, -0.5f) << rt->entity().name;
        EXPECT_GE(r.y, -0.5f) << rt->entity().name;
        EXPECT_LE(r.x + r.w, 1280.5f) << rt->entity().name;
        EXPECT_LE(r.y + r.h, 720.5f) << rt->entity().name;
    }
}

// A run past its first boss: the record holds every whole minute with its kills adding up to the
// run's, the boss moment at its arrival, and the chart on the results screen draws one bar per
// minute (the one in progress too) and a rule for the boss.
TEST_F(ResultsFlow, ChartDrawsTheRunsMinutesAndItsBoss) {
    content::BootOptions boot;
    boot.hero = 3;
    boot.addPlayer = app::AttachAutoPlayer;
    Start(boot);
    std::vector<game::RunRecord*> records;
    for (Entity* root : platform->world().Roots())
        root->FindAllInChildren(records);
    ASSERT_EQ(records.size(), 1u);
    const game::RunRecord& record = *records.front();
    // Stops at 320 seconds: past the fifth minute and the boss due at 300, yet still inside the
    // sixth minute. That gives 320 / 60 = 5 closed minutes and one in progress.
    while (platform->world().time().time < 5 * 60 + 20)
        Frame();
    // Left active, the built-in player would answer the results screen and start a new run before
    // the chart could be checked.
    if (Entity* player = platform->world().Find("AutoPlayer")) player->Activate(false);
    const float clock = record.Clock();
    const auto& minutes = record.Minutes();
    ASSERT_EQ(minutes.size(), static_cast<size_t>(clock / 60));
    int sum = 0, level = 1;
    for (size_t i = 0; i < minutes.size(); ++i) {
        EXPECT_EQ(minutes[i].minute, static_cast<int>(i) + 1);
        sum += minutes[i].kills;
        // kills belongs to one minute while totalKills runs on, so the sum up to and including
        // this minute must equal it.
        EXPECT_EQ(minutes[i].totalKills, sum);
        EXPECT_GE(minutes[i].level, level) << "levels only rise";
        level = minutes[i].level;
    }
    EXPECT_GT(sum, 0);
    // The closed minutes miss the kills since the last whole minute; Current() includes them, so
    // it is the one to match the run's counter.
    EXPECT_EQ(record.Current().totalKills, Gm()->enemyDie);
    ASSERT_EQ(record.BossMoments().size(), 1u);
    EXPECT_NEAR(record.BossMoments().front(), 300.0f, 0.5f);
    // The boss arrives right at the edge between two minutes and must be counted in the fifth,
    // which has just closed, not in the one in progress.
    EXPECT_EQ(minutes.back().bosses, 1);

    Lose();
    Tap(Button("Exit"));
    ASSERT_TRUE(Results() && Results()->IsActiveInTree());
    std::vector<content::RunChart*> charts;
    Results()->FindAllInChildren(charts);
    ASSERT_EQ(charts.size(), 1u);
    const Entity* plot = charts.front()->plot.Get();
    // Counts direct children of the plot by name and only those switched on, so a bar that exists
    // but is hidden doesn't count.
    auto active = [&](const char* name) {
        int n = 0;
        for (engine::Transform* child : plot->transform.Children())
            if (const Entity& c = child->entity(); c.name == name && c.IsSelfActive()) ++n;
        return n;
    };
    EXPECT_EQ(active("Bar"), 6) << "five whole minutes and the one in progress";
    EXPECT_EQ(active("Level"), 6);
    EXPECT_EQ(active("Boss"), 1);
    EXPECT_FALSE(charts.front()->empty->entity().IsSelfActive());
}

TEST_F(ResultsFlow, Shot) {
    if (!test_support::ShotsWanted()) GTEST_SKIP() << "set HB_WRITE_SHOTS=1 to write docs/shots/results.png";
    content::BootOptions boot;
    boot.hero = 3;
    boot.map = 2;
    boot.addPlayer = app::AttachAutoPlayer;
    // Asks for the offscreen picture, which the other tests do without; DrawScreen below must
    // return one.
    Start(boot, true);
    // A real run past the first boss: the built-in player learns skills and their objects report
    // their damage; the chart gets its minutes and a boss.
    for (int i = 0; i < 60 * 390; ++i)
        Frame();
    if (Entity* player = platform->world().Find("AutoPlayer")) player->Activate(false);
    Lose();
    Tap(Button("Exit"));
    ASSERT_TRUE(Results() && Results()->IsActiveInTree());
    Frame();
    ASSERT_NE(test_support::DrawScreen(*platform), nullptr);
    test_support::SaveShot(*platform, "results.png");
}

} // namespace
