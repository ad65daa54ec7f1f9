// Each stat item raises its one number of the hero, once per pickup.
#include "RunItemsFixture.h"

#include <functional>

#include "game/hero/RegenSystem.h"
#include "game/hud/HealthBar.h"
#include "game/progression/LevelSystem.h"
#include "game/skills/SkillManager.h"
#include "game/skills/combo/Skill_Combo.h"

namespace items_test {
namespace {

// Picks up stat items on a booted hero and compares the number each one changes with a value set
// or noted just before. A table pairs each item name with two closures, and the loop runs
// `before`, the pickup and `check` in that order. All cases share one hero and nothing is reset
// between them, so each needs its own baseline. The second test follows two pickups of the same
// kind, where the first acts differently from the next.
TEST_F(RunItems, EveryStatItemRaisesItsNumber) {
    Boot();
    auto* levels = hero->Get<game::LevelSystem>();
    auto* regen = hero->Get<game::RegenSystem>();
    auto* sk = hero->Get<game::SkillManager>();
    auto* combo = hero->Get<game::Skill_Combo>();
    // The closures below use these pointers without checking them, so a missing component has to
    // stop the test here.
    ASSERT_TRUE(levels && regen && sk && combo);
    struct Case {
        const char* item;
        std::function<void()> before;
        std::function<void()> check;
    };
    // Scratch baselines captured by reference and shared by the cases; each value holds only until
    // another case's `before` overwrites it.
    float f0 = 0;
    int i0 = 0;
    const Case cases[] = {
        {"Feather", [&] { war->startTimeBtwShots = 1; },
         [&] { EXPECT_NEAR(war->startTimeBtwShots, 0.8f, 1e-5); }},
        {"FlowerBuds", [&] { levels->expReceived = 2; },
         [&] { EXPECT_NEAR(levels->expReceived, 2.2f, 1e-5); }},
        {"Gold_Necklace", [&] { f0 = war->maxHealth; },
         [&] {
             EXPECT_FLOAT_EQ(war->maxHealth, f0 + 20);
             EXPECT_TRUE(war->healthBar);
         }},
        {"Item_005", [&] { i0 = war->countProjectile; }, [&] { EXPECT_EQ(war->countProjectile, i0 + 1); }},
        {"Item_007", [&] { combo->isComboMolotov = false; }, [&] { EXPECT_TRUE(combo->isComboMolotov); }},
        {"Item_015", [&] { f0 = war->baseDamage; }, [&] { EXPECT_FLOAT_EQ(war->baseDamage, f0 + 2); }},
        {"Item_016", [&] { f0 = war->CrititalRate; },
         [&] { EXPECT_NEAR(war->CrititalRate, f0 + 0.05f, 1e-5); }},
        {"Item_017", [&] { i0 = war->armor; }, [&] { EXPECT_EQ(war->armor, i0 + 1); }},
        {"Item_regen", [&] { f0 = regen->healthRegen; },
         [&] { EXPECT_NEAR(regen->healthRegen, f0 + 0.01f, 1e-6); }},
        {"Magnet",
         [&] {
             // Switched off first, so that finding it on afterwards can only come from the pickup.
             sk->isMagnet = false;
             f0 = sk->rangeMagnet;
         },
         [&] {
             EXPECT_TRUE(sk->isMagnet);
             EXPECT_FLOAT_EQ(sk->rangeMagnet, f0 + 1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        c.before();
        // PickUp also closes the item panel. A new kind pauses the run, and left open it would
        // stop the clock for the next case.
        PickUp(c.item);
        c.check();
    }
}

TEST_F(RunItems, TwoVenomVialsGivePoisonDamageHundred) {
    Boot();
    war->canAttackPoison = false;
    // An odd starting value tells replacing from adding: the first vial must give 50, not 57, and
    // the second adds 50 more.
    war->damagePoison = 7;
    PickUp("item_014");
    EXPECT_TRUE(war->canAttackPoison);
    EXPECT_FLOAT_EQ(war->damagePoison, 50) << "the first one replaces, not adds";
    PickUp("item_014");
    EXPECT_FLOAT_EQ(war->damagePoison, 100);
}

} // namespace
} // namespace items_test
