// Regeneration ticks: the share of maxHealth, rounding, the timer and the switches.
#include "HeroFixture.h"

using namespace hero_test;

namespace {

struct RegenCase {
    float share;
    // Whole health points per heal, after rounding share x 125.
    int heal;
};

class RegenShares : public HeroFixture, public ::testing::WithParamInterface<RegenCase> {};

} // namespace

TEST_P(RegenShares, HealsTheRoundedShareOncePerSecond) {
    prefs.SetInt("IDChar", 1); // maxHealth 125
    prefs.SetFloat("PW_Regen", GetParam().share);
    Warrior* w = MakeHero();
    Tick();
    // The hero starts with full health, so the 50 is written after the first frame, which leaves
    // room for both heals.
    w->curHealth = 50;
    Tick();
    const int heal = GetParam().heal;
    EXPECT_FLOAT_EQ(w->curHealth, 50 + heal) << "the timer ran out long ago: the first heal is at once";
    Entity* n = world.Find("HealText (copy)");
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->Get<TextMesh>()->text, "+" + std::to_string(heal));
    EXPECT_EQ(n->Get<TextMesh>()->color, Color::Green());
    EXPECT_NEAR(n->transform.Position().y, hero->transform.Position().y + 1, 1e-5);
    // 0.92 s after the wounding frame began there is still one heal; the next 0.2 s pass the
    // one-second mark and bring the second.
    Run(0.9f);
    EXPECT_FLOAT_EQ(w->curHealth, 50 + heal);
    Run(0.2f);
    EXPECT_FLOAT_EQ(w->curHealth, 50 + 2 * heal);
    EXPECT_FLOAT_EQ(bar->slider->value, w->curHealth);
}

// Halves go to the even neighbour: 125 x 0.02 = 2.5 -> 2, 125 x 0.03 = 3.75 -> 4.
INSTANTIATE_TEST_SUITE_P(Hero, RegenShares, ::testing::Values(RegenCase{0.02f, 2}, RegenCase{0.03f, 4}));

// Healing needs both a share above zero and the HealthRegen switch; each case takes away one of
// them.
TEST_F(HeroFixture, NoHealWithoutTheShareOrTheSwitch) {
    struct Case {
        const char* what;
        float share;
        bool on;
    };
    for (const Case& c : {Case{"no power-up", 0, true}, Case{"switched off", 0.05f, false}}) {
        SCOPED_TRACE(c.what);
        prefs.SetFloat("PW_Regen", c.share);
        Warrior* w = MakeHero();
        skills->HealthRegen = c.on;
        Tick();
        w->curHealth = 30;
        // Three seconds would hold several heals if either condition were ignored.
        Run(3);
        EXPECT_FLOAT_EQ(w->curHealth, 30);
        world.Destroy(hero);
        Tick();
    }
}

// At full health the timer runs out and then waits, so the heal of 0.1 x 100 = 10 comes one frame
// after the hit: 100 - 15 + 10 = 95. The waiting time is not saved up, as three heals would have
// filled the bar to 100 again.
TEST_F(HeroFixture, FullHealthWaitsAndTheNextHitHealsAtTheNextStep) {
    prefs.SetFloat("PW_Regen", 0.1f);
    Warrior* w = MakeHero();
    Run(3);
    EXPECT_FLOAT_EQ(w->curHealth, kSceneMaxHealth);
    w->TakeDamage(15);
    Tick();
    EXPECT_FLOAT_EQ(w->curHealth, kSceneMaxHealth - 15 + 10);
}
