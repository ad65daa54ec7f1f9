// The skill table on the hero: its first frame (magnet, wisp damage), the countdown and its pause,
// the slowing rain, and the content values it starts from.
#include "ProgressionFixture.h"

namespace progression_test {
namespace {

using SkillTable = ProgressionFixture;

// One way to start a run and the magnet state it must give: how the run is played, the stored
// power-up level, then the expected flag and reach.
struct MagnetCase {
    bool touch;
    int godhand; ///< "PW_Godhand"; -1 = absent
    bool on;
    float range;
};

class MagnetAtStart : public ProgressionFixture, public ::testing::WithParamInterface<MagnetCase> {};

TEST_P(MagnetAtStart, TouchPlayAlwaysGetsRadiusTwoKeyboardTakesThePowerUp) {
    const MagnetCase c = GetParam();
    // The stored level must be in place before StartRun, because the magnet is judged by the run's
    // starting state. With -1 the key is never written, which covers a fresh profile.
    if (c.godhand >= 0) prefs.SetInt("PW_Godhand", c.godhand);
    StartRun({.map = 2, .touch = c.touch});
    EXPECT_EQ(sk->isMagnet, c.on);
    EXPECT_FLOAT_EQ(sk->rangeMagnet, c.range);
}

INSTANTIATE_TEST_SUITE_P(Cases, MagnetAtStart,
                         ::testing::Values(MagnetCase{true, -1, true, 2}, MagnetCase{true, 5, true, 2},
                                           MagnetCase{false, -1, false, 0}, MagnetCase{false, 0, false, 0},
                                           MagnetCase{false, 3, true, 3}));

TEST_F(SkillTable, WispDamageTakesTheBaseDamageOnceAtTheFirstFrame) {
    StartRun();
    EXPECT_FLOAT_EQ(sk->damage_Wisp, content::kSkillTable.damage_Wisp + war->baseDamage);
    const float wisp = sk->damage_Wisp;
    // The bonus is folded in once, so a hero who gets stronger afterwards must not drag the wisp
    // along. Adding it again each frame would make the damage grow without end.
    war->baseDamage += 40;
    Run(1);
    EXPECT_FLOAT_EQ(sk->damage_Wisp, wisp);
}

TEST_F(SkillTable, LearntTimersCountDownInGameTimeAndStandStillWhenPaused) {
    StartRun();
    sk->isSkillThunder = true;
    sk->isSpear = true;
    sk->isStatikk = true;
    const float thunder = sk->timeSkillThunder, spear = sk->cd_Giao, statikk = sk->cd_Statikk;
    const float fire = sk->timeSkillFire, sword = sk->timeSkill_GhostSword;
    Time::SetTimeScale(0);
    Run(2);
    EXPECT_FLOAT_EQ(sk->timeSkillThunder, thunder);
    EXPECT_FLOAT_EQ(sk->cd_Giao, spear);
    EXPECT_FLOAT_EQ(sk->cd_Statikk, statikk);

    Time::SetTimeScale(1);
    // 100 ticks of 0.02 s make the 2 seconds expected below.
    Tick(100);
    // Never clamped: they run on below zero until a cast resets them.
    EXPECT_NEAR(sk->timeSkillThunder, thunder - 2, 1e-3);
    EXPECT_NEAR(sk->cd_Giao, spear - 2, 1e-3);
    EXPECT_NEAR(sk->cd_Statikk, statikk - 2, 1e-3);
    EXPECT_FLOAT_EQ(sk->timeSkillFire, fire) << "not learnt: stays";
    EXPECT_FLOAT_EQ(sk->timeSkill_GhostSword, sword) << "no sword template on this hero: stays";
    // Any entity serves as the template here, since the timer's condition is just that one is set.
    // 50 more ticks then take 1 second off.
    sk->GhostSword = hero;
    Tick(50);
    EXPECT_NEAR(sk->timeSkill_GhostSword, sword - 1, 1e-3) << "the sword timer runs once a template is set";
}

TEST_F(SkillTable, RainSlowsFromTheFrameIceAndRainAreBothLearntAndKeepsSlowing) {
    StartRun();
    Pick("Rain");
    Tick();
    EXPECT_FALSE(sk->isSlowRain);
    Pick("Ice");
    Tick();
    EXPECT_TRUE(sk->isSlowRain);
    // Dropping one of the two conditions shows that the slow is latched: it is not worked out
    // afresh from the flags each frame.
    sk->isIce = false;
    Tick();
    EXPECT_TRUE(sk->isSlowRain);
}

TEST(SkillTableContent, DivisorsStayAboveZeroAndTheComboVolleyStartsReady) {
    const content::SkillTableDef& t = content::kSkillTable;
    // These counts are used as divisors, so zero is ruled out at the source.
    EXPECT_GE(t.ArrowCount, 1);
    EXPECT_GE(t.countKameha, 1);
    EXPECT_GE(t.countEBall, 1);
    EXPECT_GE(t.countSword, 1);
    EXPECT_TRUE(t.combo_SwordIce_isReady);
    EXPECT_TRUE(t.HealthRegen);
    EXPECT_LT(t.cdFireShield, 0);
    EXPECT_LT(t.cd_EBall, 0);
    // Cooldowns the cards shorten must stay positive at level 10.
    EXPECT_GT(t.cdStart_Wisp - 3 * 2, 0);
    // The subtraction is the number of shortening picks times their step: the slash card takes 1
    // off at levels 4 and 8, hence 2 * 1.
    EXPECT_GT(t.cd_StartSlash - 2 * 1, 0);
    EXPECT_GT(t.cd_Start_Giao - 2 * 1, 0);
    EXPECT_GT(t.cd_Start_Clone - 3 * 1, 0);
    EXPECT_GT(t.cd_Start_SwordIce - 5 * 0.5f, 0);
    EXPECT_GT(t.cd_Start_Statikk - 3 * 1, 0);
}

} // namespace
} // namespace progression_test
