// Slow, stun, poison bursts with stacks, the statikk mark, their tints and the per-life reset.
#include "EnemyFixture.h"

namespace enemy_test {
namespace {

class EnemyEffects : public EnemyFixture {
  protected:
    // The enemy has 1000 health, so no hit or poison here kills it, and a normal speed of 3 to
    // return to. `ef` and `sprite` point into the pooled enemy and stay valid in a later life only
    // if the pool hands out the same object.
    void SetUp() override {
        MakeHero();
        MakeRun();
        Tick();
        tpl = EnemyTemplate([](Enemy& e) {
            e.maxHealth = e.curHealth = 1000;
            e.speed = e.maxSpeed = 3;
        });
        e = Spawn(tpl, {12, 0});
        ef = e->Get<Enemy_Effect>();
        sprite = e->spriteRenderer.Get();
        Tick();
    }
    Entity* tpl = nullptr;
    Enemy* e = nullptr;
    Enemy_Effect* ef = nullptr;
    SpriteRenderer* sprite = nullptr;
};

TEST_F(EnemyEffects, SlowHoldsItsSpeedUntilTheFirstCheckAfterExpiry) {
    ef->TakeEffectSlow(1, 2, true);
    EXPECT_FLOAT_EQ(e->speed, 1);
    // The speed changes inside the call, but the tint waits for the next periodic check.
    Run(0.1f);
    EXPECT_EQ(sprite->color, kSlow);
    // 1.9 s in, the slow of 2 s still holds. The next 0.2 s covers the expiry and the check that
    // notices it.
    Run(1.8f);
    EXPECT_FLOAT_EQ(e->speed, 1);
    EXPECT_TRUE(ef->isSlow);
    Run(0.2f);
    EXPECT_FLOAT_EQ(e->speed, 3);
    EXPECT_FALSE(ef->isSlow);
    EXPECT_EQ(sprite->color, Color::White());
}

TEST_F(EnemyEffects, FreezeLeavesTheEnemyCrawlingAtHalfAUnit) {
    // A slow to 0 does not stop the enemy: its speed is raised to 0.5 by the next frame.
    ef->TakeEffectSlow(0, 5, true);
    Tick();
    EXPECT_FLOAT_EQ(e->speed, 0.5f);
    Run(4.8f);
    EXPECT_FLOAT_EQ(e->speed, 0.5f);
    Run(0.3f);
    EXPECT_FLOAT_EQ(e->speed, 3);
}

TEST_F(EnemyEffects, StunSlowsAndTintsOverSlowAndPoisonTintsOverStun) {
    ef->TakeEffectSlow(2, 3, true);
    ef->TakeEffectStun(1, 0);
    Run(0.1f);
    EXPECT_EQ(sprite->color, kStun);
    EXPECT_FLOAT_EQ(e->speed, 0.5f);
    // Poison with damage 0 gives the tint without touching health.
    ef->TakeEffectPoison(0, 3, true);
    Run(0.1f);
    EXPECT_EQ(sprite->color, kPoison);
    // 1.2 s in, the stun of 1 s is over and the slow of 3 s is not. The speed stays at the stun's
    // 0.5 and does not go back to the slow's 2.
    Run(1.0f);
    EXPECT_FALSE(ef->isStun);
    EXPECT_TRUE(ef->isSlow);
    EXPECT_FLOAT_EQ(e->speed, 0.5f) << "a slow keeps the speed where the stun left it";
}

TEST_F(EnemyEffects, PoisonBurstsDealOneHitPerStackPlusOne) {
    for (int stacks : {0, 3}) {
        e->curHealth = 1000;
        ef->poisonStack = stacks;
        // A timer of 0 makes the burst due at the first check. The poison lasts 0.9 s, less than
        // the 1 s between bursts, so one burst lands: with 3 stacks four hits of 1, leaving 996.
        ef->timeDamage_Poison = 0;
        ef->TakeEffectPoison(1, 0.9f, true);
        Run(0.03f); // the first check starts the burst
        Run(0.95f);
        EXPECT_FLOAT_EQ(e->curHealth, 1000 - (stacks + 1)) << stacks << " stacks";
        Run(0.5f);
        EXPECT_FALSE(ef->isPoisoned);
        EXPECT_EQ(ef->poisonStack, 0) << "stacks go with the poison";
    }
}

// The checks run every 0.05 s, so a burst starts up to one check after it is due; the expectations
// sit between hits.
TEST_F(EnemyEffects, StackedPoisonRepeatsEveryInterval) {
    ef->poisonStack = 2;
    ef->timeDamage_Poison = 0;
    ef->TakeEffectPoison(2, 2.8f, true);
    // Which frame the first check falls on is not fixed, so the test waits for the first hit and
    // times the rest from there. Two stacks make three hits of 2, spaced 0.2 s apart.
    for (int i = 0; i < 4 && e->curHealth == 1000; ++i)
        Tick();
    ASSERT_FLOAT_EQ(e->curHealth, 998) << "the first check starts the burst";
    Run(0.1f);
    EXPECT_FLOAT_EQ(e->curHealth, 998);
    Run(0.2f);
    EXPECT_FLOAT_EQ(e->curHealth, 996);
    Run(0.2f);
    EXPECT_FLOAT_EQ(e->curHealth, 994);
    Run(0.4f);
    EXPECT_FLOAT_EQ(e->curHealth, 994) << "one burst per interval";
    Run(0.2f);
    EXPECT_FLOAT_EQ(e->curHealth, 992);
    // Bursts start near 0, 1 and 2 s, and the poison's 2.8 s end before a fourth. Nine hits of 2
    // leave 982.
    Run(3.0f);
    EXPECT_FLOAT_EQ(e->curHealth, 1000 - 2 * 9) << "three bursts of three before the poison ends";
    EXPECT_FALSE(ef->isPoisoned);
}

TEST_F(EnemyEffects, AffectedEnemiesShowTheirTintInsteadOfTheRedFlash) {
    ef->TakeEffectPoison(0, 3, true);
    Run(0.1f);
    e->TakeDamge(10);
    EXPECT_FALSE(e->isTakaDamage);
    Run(0.06f);
    EXPECT_EQ(sprite->color, kPoison);
    // A call with false ends the poison, and once the next check has seen it the red flash works
    // again.
    ef->TakeEffectPoison(0, 0, false);
    Run(0.1f);
    e->TakeDamge(10);
    EXPECT_TRUE(e->isTakaDamage);
    EXPECT_EQ(sprite->color, Color::Red());
}

TEST_F(EnemyEffects, ATintThatBeganDuringAFlashComesBackAfterIt) {
    e->TakeDamge(10);
    ef->TakeEffectSlow(1, 2, true);
    Run(0.16f);
    EXPECT_FALSE(e->isTakaDamage);
    // Only the flag is checked here, since a periodic check may or may not have tinted the sprite
    // again this soon after the flash.
    Run(0.06f);
    EXPECT_EQ(sprite->color, kSlow) << "the flash's end whitens the sprite; the next check tints it again";
}

TEST_F(EnemyEffects, StatikkClearsTwoSecondsAfterEachMark) {
    Entity* mark = world.CreateObject("Spark", &e->entity());
    mark->Activate(false);
    ef->statikkMark = mark;
    ef->TakeEffectStatikk();
    EXPECT_TRUE(mark->IsSelfActive());
    Run(1.0f);
    ef->TakeEffectStatikk();
    EXPECT_TRUE(ef->isStatikk);
    // 2.04 s after the first mark but only 1.04 s after the second, so a mark that was renewed
    // does not last longer.
    Run(1.04f);
    EXPECT_FALSE(ef->isStatikk) << "the first mark's routine clears it, whatever came since";
    EXPECT_FALSE(mark->IsSelfActive()) << "the picture goes with the mark";
}

TEST_F(EnemyEffects, EveryPoolLifeStartsClean) {
    // The effects are given 10 s each, far longer than the test runs, so only the pool's reset can
    // clear them.
    ef->TakeEffectSlow(1, 10, true);
    ef->TakeEffectStun(10, 0);
    ef->TakeEffectPoison(1, 10, true);
    ef->poisonStack = 4;
    ef->poisonLimit = 5;
    ef->TakeEffectStatikk();
    world.pool().Return(&e->entity());
    Enemy* again = Spawn(tpl, {12, 0});
    ASSERT_EQ(again, e);
    // Checked before any frame runs: the reset must be complete when the enemy leaves the pool,
    // not after its first step.
    EXPECT_FALSE(ef->isSlow || ef->isStun || ef->isPoisoned || ef->isStatikk);
    EXPECT_EQ(ef->timeSlow + ef->timeStun + ef->timePoisoned, 0);
    EXPECT_EQ(ef->poisonStack, 0);
    EXPECT_EQ(ef->poisonLimit, 0);
    Run(0.1f);
    EXPECT_FLOAT_EQ(e->speed, 3);
    EXPECT_EQ(sprite->color, Color::White());
}

} // namespace
} // namespace enemy_test
