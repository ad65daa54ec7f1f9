// Experience, the level-up pause and its menu, the draw, rerolls, both prunings and spawn pressure.
#include <algorithm>
#include <cmath>
#include <set>

#include "ProgressionFixture.h"

namespace progression_test {
namespace {

using LevelUp = ProgressionFixture;

TEST_F(LevelUp, EachLevelNeedsTwelveEleventhsOfTheLastAndRaisesTheHero) {
    StartRun();
    EXPECT_EQ(levelText->text, "LV 1");
    EXPECT_FLOAT_EQ(slider->maxValue, kFirstTarget);
    EXPECT_FLOAT_EQ(slider->value, 0);
    const float health = war->maxHealth, damage = war->baseDamage;
    // Kept in double and multiplied separately, so the expected targets (10, 10.909, 11.901 and so
    // on) do not pick up the float rounding of the code under test.
    double target = kFirstTarget;
    for (int level = 2; level <= 8; ++level) {
        GiveExp(levels->targetExp - levels->curExp);
        ASSERT_TRUE(MenuOpen()) << level;
        EXPECT_EQ(Time::TimeScale(), 0);
        EXPECT_EQ(levels->level, level);
        EXPECT_EQ(levelText->text, "LV " + std::to_string(level));
        target *= 12.0 / 11.0;
        EXPECT_NEAR(levels->targetExp, target, target * 1e-5) << level;
        EXPECT_FLOAT_EQ(slider->maxValue, levels->targetExp);
        EXPECT_FLOAT_EQ(slider->value, 0);
        // The gain is a flat 5 per level on top of the starting values, so level 8 stands at +35.
        EXPECT_FLOAT_EQ(war->maxHealth, health + 5.0f * static_cast<float>(level - 1));
        EXPECT_FLOAT_EQ(war->baseDamage, damage + 5.0f * static_cast<float>(level - 1));
        // The Exp card touches neither health nor damage, so the two sums above stay a matter of
        // level alone.
        Pick("Exp");
        EXPECT_FALSE(MenuOpen());
        EXPECT_EQ(Time::TimeScale(), 1);
    }
}

TEST_F(LevelUp, OverflowReturnsAfterTheChoiceAndOpensASecondMenuSoonAfter) {
    StartRun();
    // 25 experience against a target of 10: the first level uses 10 and leaves 15 as overflow.
    levels->TakeExp(2.5f * kFirstTarget);
    Run(kCheck);
    ASSERT_TRUE(MenuOpen());
    EXPECT_EQ(levels->level, 2);
    EXPECT_FLOAT_EQ(levels->tmp_curExp, 1.5f * kFirstTarget);
    EXPECT_FLOAT_EQ(levels->curExp, 0);
    // Paused, the check does not run: the stored overflow waits for the choice.
    Run(1);
    EXPECT_EQ(levels->level, 2);

    // The choice moves the stored 15 from tmp_curExp back to curExp, where the next check finds
    // it.
    Pick("BaseDamage");
    EXPECT_FALSE(MenuOpen());
    EXPECT_FLOAT_EQ(levels->curExp, 1.5f * kFirstTarget);
    float waited = 0;
    // Steps frame by frame to measure the delay; the one-second cap ends the loop if no second
    // menu opens.
    while (!MenuOpen() && waited < 1) {
        Tick();
        waited += kFrame;
    }
    EXPECT_TRUE(MenuOpen());
    // The second menu comes from the regular check, so it may take one full interval of 0.2 s plus
    // the frame that notices it.
    EXPECT_LE(waited, 0.2f + kFrame);
    EXPECT_EQ(levels->level, 3);
    // The second target is 10 * 12 / 11 = 10.909, which leaves 15 - 10.909 = 4.091 after level 3.
    const float secondTarget = kFirstTarget + kFirstTarget / 11;
    EXPECT_FLOAT_EQ(levels->tmp_curExp, 1.5f * kFirstTarget - secondTarget);
    Pick("BaseDamage");
    EXPECT_FLOAT_EQ(levels->curExp, 1.5f * kFirstTarget - secondTarget);
    // Long enough for another check, which must do nothing: 4.091 is short of the third target of
    // about 11.9.
    Run(0.4f);
    EXPECT_FALSE(MenuOpen());
    EXPECT_EQ(levels->level, 3);
}

TEST_F(LevelUp, AFullBarWithNoOverflowLevelsOnce) {
    StartRun();
    // Written straight to the field, so the bar is exactly full: reaching the target is enough,
    // passing it is not required.
    levels->curExp = levels->targetExp;
    Run(kCheck);
    ASSERT_TRUE(MenuOpen());
    EXPECT_FLOAT_EQ(levels->tmp_curExp, 0);
    Pick("Luck");
    // Spans at least two checks, so a bar that was not emptied would level the hero again.
    Run(0.6f);
    EXPECT_FALSE(MenuOpen());
    EXPECT_EQ(levels->level, 2);
    EXPECT_FLOAT_EQ(levels->curExp, 0);
}

TEST_F(LevelUp, TheMenuHidesTheRunControlsAndTheChoiceBringsThemBack) {
    // A speed other than 1 tells restoring the run's own speed apart from simply setting the clock
    // to 1.
    StartRun({.map = 2, .touch = false, .gameSpeed = 1.5f});
    GiveExp(kFirstTarget);
    ASSERT_TRUE(MenuOpen());
    EXPECT_FALSE(pause->IsSelfActive());
    EXPECT_FALSE(gm->bt_speed->IsSelfActive());
    EXPECT_FALSE(joystick->IsSelfActive());
    const auto offered = levels->OfferedCards();
    EXPECT_EQ(offered.size(), 3u);
    Pick("Armor");
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.5f);
    EXPECT_TRUE(pause->IsSelfActive());
    EXPECT_TRUE(gm->bt_speed->IsSelfActive());
    EXPECT_FALSE(joystick->IsSelfActive()) << "keyboard play keeps the joystick hidden";
    for (const auto& card : ui.cards)
        EXPECT_FALSE(card->IsSelfActive()) << card->name;
}

TEST_F(LevelUp, TouchPlayGetsItsJoystickBackAfterTheChoice) {
    StartRun({.map = 2, .touch = true});
    ASSERT_TRUE(joystick->IsSelfActive());
    GiveExp(kFirstTarget);
    EXPECT_FALSE(joystick->IsSelfActive());
    Pick("Armor");
    EXPECT_TRUE(joystick->IsSelfActive());
}

TEST_F(LevelUp, OneRerollShowsItsCountOnceAndThenTheButtonIsGone) {
    prefs.SetInt("PW_Reroll", 1);
    StartRun();
    Entity* button = ui.reroll.Get();
    EXPECT_FALSE(button->IsSelfActive());
    GiveExp(kFirstTarget);
    EXPECT_TRUE(button->IsSelfActive());
    EXPECT_EQ(ui.rerollCount->text, "1 left");

    // Goes through the button's binding, since the fixture runs no UI system that could deliver a
    // click.
    ASSERT_TRUE(ui.rerollButton->target->CallOperation(ui.rerollButton->operation));
    EXPECT_EQ(levels->rerollCount, 0);
    EXPECT_EQ(ui.rerollCount->text, "0 left");
    EXPECT_FALSE(button->IsSelfActive());
    // Counts over all cards of the catalogue, not over OfferedCards(), so a card left visible from
    // the old draw is noticed.
    int shown = 0;
    for (const auto& card : ui.cards)
        shown += card->IsSelfActive() ? 1 : 0;
    EXPECT_EQ(shown, 3) << "the reroll hides the old draw before showing the new one";
    EXPECT_TRUE(MenuOpen());

    levels->Reroll(); // none left: nothing changes
    EXPECT_EQ(levels->rerollCount, 0);
    Pick("Armor");
    // A new level-up must not bring the button back, because the count stays at 0 for the rest of
    // the run.
    GiveExp(levels->targetExp);
    ASSERT_TRUE(MenuOpen());
    EXPECT_FALSE(button->IsSelfActive());
}

TEST_F(LevelUp, ADrawRetriesForThreeDifferentCardsAndSettlesForFewerInASmallPool) {
    StartRun();
    // Runs from large to small because resize() can then only cut cards off; growing again would
    // add empty entries.
    for (size_t poolSize : {size_t{3}, size_t{2}, size_t{1}}) {
        levels->skill.resize(poolSize);
        for (int draw = 0; draw < 50; ++draw) {
            levels->SetChoosing(true);
            levels->RandomSkill();
            const auto offered = levels->OfferedCards();
            // Past the last attempt the draw shows what it has, repeats folded.
            EXPECT_GE(offered.size(), 1u);
            EXPECT_LE(offered.size(), poolSize);
            if (poolSize == 3) {
                EXPECT_EQ(offered.size(), 3u);
            }
            // OfferedCards() folds repeats, so the three raw positions are checked as well. In a
            // pool of 2 or 1 at least two of them must be equal, and only their range can be
            // tested.
            for (int p : {levels->skill1, levels->skill2, levels->skill3}) {
                EXPECT_GE(p, 0);
                EXPECT_LT(p, static_cast<int>(poolSize));
            }
            if (poolSize == 3) {
                EXPECT_NE(levels->skill1, levels->skill2);
                EXPECT_NE(levels->skill1, levels->skill3);
                EXPECT_NE(levels->skill2, levels->skill3);
            }
        }
    }
}

TEST_F(LevelUp, PositionTwentyIsForcedFirstOnePercentOfDrawsWhileThePoolReachesIt) {
    // A fixed seed makes the measured share the same on each run, so the tolerance below cannot
    // fail by chance now and then.
    world.random().Seed(7);
    StartRun();
    const auto firstAt20 = [this](int draws) {
        int hits = 0;
        for (int i = 0; i < draws; ++i) {
            levels->RandomSkill();
            hits += levels->skill1 == 20 ? 1 : 0;
        }
        return static_cast<double>(hits) / draws;
    };
    // With 31 cards the expected share is 0.01 + 0.99 / 31 = 0.0419. Over 40000 draws its standard
    // error is about 0.001, so the tolerance of 0.004 is roughly four times that.
    const int draws = 40000;
    const double n = static_cast<double>(levels->skill.size());
    ASSERT_EQ(levels->skill.size(), 31u);
    // Uniform 1/n plus the forced 1 %, minus the forced draws' own 1/n share; a little lower where
    // a retry throws the forced draw away.
    EXPECT_NEAR(firstAt20(draws), 0.01 + 0.99 / n, 0.004);
    // Leaves positions 0 to 19, so the forced draw has no card to point at and must not happen
    // even once.
    levels->skill.resize(20);
    EXPECT_EQ(firstAt20(2000), 0) << "position 20 is not in a pool of 20";
}

TEST_F(LevelUp, ASkillPickedTenTimesLeavesThePool) {
    StartRun();
    Entity* thunder = Card("Thunder");
    ASSERT_TRUE(InPool(thunder));
    for (int i = 0; i < 9; ++i)
        Pick("Thunder");
    // Gives the check time to remove the card too early: nine picks must still leave it in the
    // pool.
    Run(0.4f);
    EXPECT_TRUE(InPool(thunder));
    Pick("Thunder");
    Run(kCheck);
    EXPECT_FALSE(InPool(thunder));
}

TEST_F(LevelUp, ACounterThatSkippedPastTenStillWithdrawsTheCard) {
    StartRun();
    // The counter is set by hand to a value it never held as 10, so a test for equality with 10
    // would miss it.
    counters->lv_Tornado = 11;
    counters->lv_Magnet = 40;
    Run(kCheck);
    EXPECT_FALSE(InPool(Card("Tornado")));
    EXPECT_TRUE(InPool(Card("Magnet"))) << "the magnet card has no maximum";
}

TEST_F(LevelUp, AfterTheSixthSkillOnlyLearntSkillsAndStatCardsAreOffered) {
    StartRun();
    for (const char* id : {"Thunder", "Fire", "Wisp", "Slash", "Spear", "Rain"})
        Pick(id);
    EXPECT_EQ(cards->SkillAvalible, 6);
    // One frame is enough for this pruning, unlike the ten-level one, which waits for the 0.2 s
    // check.
    Tick();
    std::set<std::string> left;
    for (const auto& c : levels->skill)
        left.insert(c->name);
    // The six learnt skills plus eight stat cards make 14 of the 31; the other 17 must be gone.
    const std::set<std::string> expected{
        "Card_Thunder",  "Card_Fire",       "Card_Wisp",      "Card_Slash",     "Card_Spear",
        "Card_Rain",     "Card_BaseDamage", "Card_MoveSpeed", "Card_MaxHealth", "Card_AttackSpeed",
        "Card_CritRate", "Card_Luck",       "Card_Armor",     "Card_Exp"};
    EXPECT_EQ(left, expected);
    for (int i = 0; i < 30; ++i) {
        GiveExp(levels->targetExp);
        for (Entity* card : levels->OfferedCards())
            EXPECT_TRUE(expected.count(card->name)) << card->name;
        // Pick() presses the card's own binding, so Armor can close the menu even when it was not
        // drawn.
        Pick("Armor");
    }
}

TEST_F(LevelUp, AnEmptyPoolStillCountsTheLevelWithoutPausing) {
    StartRun();
    levels->skill.clear();
    // 12 experience against a target of 10: the level is counted and the remaining 2 go straight
    // back to the bar, as there is no choice to wait for.
    GiveExp(kFirstTarget * 1.2f);
    EXPECT_EQ(levels->level, 2);
    EXPECT_FALSE(MenuOpen());
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_NEAR(levels->curExp, kFirstTarget * 0.2f, 1e-4);
}

// The two changes are signed amounts added to each director's interval; 0 means that the level-up
// must leave it alone.
struct PressureCase {
    int map;
    int levelBefore;
    float dungeonChange;
    float jungleChange;
};

class SpawnPressure : public ProgressionFixture, public ::testing::WithParamInterface<PressureCase> {};

TEST_P(SpawnPressure, EachLevelShortensTheActiveMapsBurstIntervalUpToItsLimit) {
    const PressureCase c = GetParam();
    StartRun({.map = c.map});
    // Only the level is set, not the target, so kFirstTarget still fills the bar exactly once.
    levels->level = c.levelBefore;
    GiveExp(kFirstTarget);
    // Proves that the level-up ran; without it the rows that expect no change would pass on a run
    // where nothing happened.
    ASSERT_EQ(levels->level, c.levelBefore + 1);
    EXPECT_NEAR(dungeon->StartTimeSpawn, kDungeonInterval + c.dungeonChange, 1e-6);
    EXPECT_NEAR(jungle->StartTimeSpawn, kJungleInterval + c.jungleChange, 1e-6);
}

// The rows straddle each limit: the dungeon still shortens on reaching level 59 but not 60, the
// jungle on reaching 79 but not 80. The inactive map's interval stays put in each row.
INSTANTIATE_TEST_SUITE_P(ByMapAndLevel, SpawnPressure,
                         ::testing::Values(PressureCase{1, 1, -0.03f, 0}, PressureCase{1, 58, -0.03f, 0},
                                           PressureCase{1, 59, 0, 0}, PressureCase{2, 1, 0, -0.023f},
                                           PressureCase{2, 78, 0, -0.023f}, PressureCase{2, 79, 0, 0},
                                           PressureCase{2, 120, 0, 0}));

TEST_F(LevelUp, ALevelUpWaitsWhileTheLossPanelIsOpen) {
    StartRun();
    // Debug runs keep the clock going under every panel, so the check keeps running.
    gm->isDebug = true;
    gm->LoseUI->Activate(true);
    GiveExp(kFirstTarget);
    // Several checks pass in this second, and each one must hold the level-up back without losing
    // the experience.
    Run(1);
    EXPECT_EQ(levels->level, 1);
    EXPECT_FALSE(MenuOpen());
    gm->LoseUI->Activate(false);
    Run(kCheck);
    EXPECT_EQ(levels->level, 2);
    EXPECT_TRUE(MenuOpen());
}

TEST_F(LevelUp, OneMenuAtATimeEvenWhenTheClockKeepsRunning) {
    StartRun();
    gm->isDebug = true;
    // 50 experience would pay for four levels (10 + 10.9 + 11.9 + 13.0 = 45.8), so there is
    // overflow waiting behind the first menu.
    GiveExp(5 * kFirstTarget);
    Run(1);
    EXPECT_EQ(levels->level, 2) << "a second level-up must wait for the open menu's choice";
    Pick("Armor");
    Run(kCheck);
    EXPECT_EQ(levels->level, 3);
}

} // namespace
} // namespace progression_test
