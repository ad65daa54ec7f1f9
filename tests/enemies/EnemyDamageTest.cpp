// Damage intake: rounding, the critical table, the shield, the hit flash, the kill and its guard.
#include "EnemyFixture.h"
#include "game/meta/SettingManager.h"

namespace enemy_test {
namespace {

TEST(CriticalTable, RatesAndColours) {
    const Color yellow{1, 0.92156863f, 0.015686275f, 1};
    struct Case {
        float r, rate;
        int multiplier;
        Color color;
    } cases[] = {
        {0.05f, 0.30f, 2, yellow}, // below rate / 3, but 0.3 never triples
        {0.0f, 0.30f, 2, yellow},          {0.10f, 0.31f, 3, Color::Red()}, // 0.10 < 0.31 / 3
        {0.11f, 0.31f, 2, yellow},         {0.30f, 0.31f, 2, yellow},
        {0.31f, 0.31f, 1, Color::White()}, // not below the rate
        {0.99f, 1.00f, 2, yellow},         {1.00f, 1.00f, 1, Color::White()},
        {0.00f, 0.00f, 1, Color::White()},
    };
    // A roll below the rate doubles, and one below a third of it triples, but only when the rate
    // is above 0.3. At 0.31 the third is 0.1033, so 0.10 triples and 0.11 doubles.
    for (const Case& c : cases) {
        const game::CriticalRoll roll = game::RollCritical(c.r, c.rate);
        EXPECT_EQ(roll.multiplier, c.multiplier) << "r " << c.r << " rate " << c.rate;
        EXPECT_EQ(roll.color, c.color) << "r " << c.r << " rate " << c.rate;
    }
}

class EnemyDamage : public EnemyFixture {
  protected:
    // Spawn copies the hero and the run manager into each enemy, so both must exist before the
    // first spawn. The hero's critical rate is 0 in the fixture, so hits land unmultiplied unless
    // a test raises it.
    void SetUp() override {
        MakeHero();
        MakeRun();
        Tick();
    }
};

TEST_F(EnemyDamage, RoundsHalvesToEvenAndNegativeHeals) {
    const struct {
        float hit, lost;
    } cases[] = {{2.5f, 2}, {3.5f, 4}, {2.4f, 2}, {2.6f, 3}, {0.5f, 0}, {-2.5f, -2}, {-4, -4}};
    Entity* tpl = EnemyTemplate();
    for (const auto& c : cases) {
        Enemy* e = Spawn(tpl, {8, 0});
        Tick();
        e->TakeDamge(c.hit);
        EXPECT_FLOAT_EQ(e->curHealth, 50 - c.lost) << "hit " << c.hit;
        // Back to the pool, so that the next case takes an enemy that starts again from 50 health.
        world.pool().Return(&e->entity());
    }
}

// The intake rolls the hero's rate: at 0.3 hits only ever double, at 1 they double or triple.
TEST_F(EnemyDamage, CriticalHitsFollowTheHerosRate) {
    // Small enough that a float still resolves a 10-point hit.
    Entity* tpl = EnemyTemplate([](Enemy& e) { e.maxHealth = e.curHealth = 1e6f; });
    Enemy* e = Spawn(tpl, {8, 0});
    Tick();
    // Lands `hits` hits of 10 at the given rate and counts them by multiplier, which it reads back
    // from the health lost. The 1200 hits of both calls cost at most 30000 of the million, so the
    // enemy never dies and stops taking hits.
    auto tally = [&](float rate, int hits) -> std::vector<int> {
        war->CrititalRate = rate;
        int counts[4] = {0, 0, 0, 0};
        for (int i = 0; i < hits; ++i) {
            const float before = e->curHealth;
            e->TakeDamge(10);
            // Adding 0.5 before the cut rounds to the nearest whole, so a loss that comes out as
            // 19.99 still counts as a double.
            const int m = static_cast<int>((before - e->curHealth) / 10 + 0.5f);
            EXPECT_TRUE(m >= 1 && m <= 3) << m;
            // A failed EXPECT does not stop the loop, so the index is clamped to stay inside
            // counts.
            ++counts[std::min(3, std::max(0, m))];
        }
        return std::vector<int>(counts, counts + 4);
    };
    // About 30% of 600 hits should double, some 180, and 420 stay single. The bounds sit well
    // below these so that chance does not fail the test.
    const std::vector<int> low = tally(0.3f, 600);
    EXPECT_EQ(low[3], 0);
    EXPECT_GT(low[2], 120);
    EXPECT_GT(low[1], 300);
    // With rate 1 a third of the rolls triple, about 200, and the other 400 or so double.
    const std::vector<int> high = tally(1.0f, 600);
    EXPECT_GT(high[3], 120);
    EXPECT_GT(high[2], 300);
}

TEST_F(EnemyDamage, ShieldTakesWholeHitsThenBreaksOnTheNextFrame) {
    // The bubble needs an animator with a "Destroy" trigger, because the break is seen through its
    // change from "Idle" to "Break".
    Entity* tpl = EnemyTemplate([this](Enemy& e) {
        e.maxArmor = 10;
        Entity* bubble = world.CreateObject("Shield", &e.entity());
        auto c = std::make_shared<AnimatorController>("Bubble");
        c->AddTrigger("Destroy");
        c->AddState("Idle", 1, true);
        c->AddState("Break", 0.5f);
        c->AddTransition("Idle", "Break").WhenTrigger("Destroy");
        bubble->Add<Animator>(c);
        e.shield = bubble;
    });
    Enemy* e = Spawn(tpl, {8, 0});
    Tick();
    ASSERT_FLOAT_EQ(e->curArmor, 10);
    e->TakeDamge(30);
    // The whole hit goes into the armour, 10 - 30 = -20, and the part beyond it does not spill
    // over into health.
    EXPECT_FLOAT_EQ(e->curArmor, -20);
    EXPECT_FLOAT_EQ(e->curHealth, 50);
    // Taken from the spawned enemy, since the bubble made above belongs to the template.
    Entity* bubble = e->shield.Get();
    ASSERT_NE(bubble, nullptr);
    Tick();
    EXPECT_TRUE(bubble->Get<Animator>()->IsInState("Break"));
    ASSERT_TRUE(e->shield);
    Run(0.4f);
    EXPECT_TRUE(e->shield) << "gone 0.5 s after the break";
    Run(0.2f);
    EXPECT_FALSE(e->shield);
    // With the armour used up, hits reach health again: 50 - 5 = 45.
    e->TakeDamge(5);
    EXPECT_FLOAT_EQ(e->curHealth, 45);
}

TEST_F(EnemyDamage, ShowsTheNumberAndFlashesRed) {
    Entity* tpl = EnemyTemplate();
    Enemy* e = Spawn(tpl, {8, 0});
    Tick();
    e->TakeDamge(7);
    auto* sprite = e->spriteRenderer.Get();
    ASSERT_NE(sprite, nullptr);
    EXPECT_TRUE(e->isTakaDamage);
    EXPECT_EQ(sprite->color, Color::Red());
    // The text is read from the number template itself, so the intake must write it there. White
    // is the colour of a hit that was not critical.
    EXPECT_EQ(numbers->Get<TextMesh>()->text, "-7");
    EXPECT_EQ(numbers->Get<TextMesh>()->color, Color::White());
    Run(0.2f);
    EXPECT_FALSE(e->isTakaDamage);
    EXPECT_EQ(sprite->color, Color::White());
}

// Every hit's flash ends 0.15 s after that hit, even while a later hit's flash is due.
TEST_F(EnemyDamage, EachHitsFlashEndsOnItsOwnTime) {
    Enemy* e = Spawn(EnemyTemplate(), {8, 0});
    Tick();
    SpriteRenderer* sprite = e->spriteRenderer.Get();
    ASSERT_NE(sprite, nullptr);
    // Flag and colour are checked together, and the two helpers are not opposites: a flash that
    // cleared only one of them is neither lit nor dark.
    auto lit = [&] { return e->isTakaDamage && sprite->color == Color::Red(); };
    auto dark = [&] { return !e->isTakaDamage && sprite->color == Color::White(); };
    e->TakeDamge(1); // t = 0: ends at 0.15
    Run(0.1f);
    e->TakeDamge(1); // ends at 0.25
    EXPECT_TRUE(lit());
    Run(0.06f);
    EXPECT_TRUE(dark()) << "0.16: the first hit's flash is over, though the second's is not";
    Run(0.04f);
    e->TakeDamge(1); // 0.2: lit again, ends at 0.35
    EXPECT_TRUE(lit());
    Run(0.06f);
    EXPECT_TRUE(dark()) << "0.26: the second hit's end puts out the third's flash";
    e->TakeDamge(1); // 0.26: ends at 0.41
    Run(0.1f);
    EXPECT_TRUE(dark()) << "0.36: the third hit's end";
    Run(0.06f);
    EXPECT_TRUE(dark());
    e->TakeDamge(1);
    EXPECT_TRUE(lit()) << "a hit after every flash is over starts a new one";
    Run(0.2f);
    EXPECT_TRUE(dark());
}

TEST_F(EnemyDamage, AFlashCutByThePoolIsForgottenInTheNextLife) {
    Entity* tpl = EnemyTemplate();
    Enemy* e = Spawn(tpl, {8, 0});
    Tick();
    e->TakeDamge(1); // would end at 0.15
    Run(0.06f);
    // The return must clear the flag at once and drop the pending end of the flash, which would
    // otherwise fire at 0.15 in the next life.
    world.pool().Return(&e->entity());
    EXPECT_FALSE(e->isTakaDamage);
    Enemy* again = Spawn(tpl, {8, 0});
    // The pool has to hand out the same object, or a leftover from the first life could not show
    // and the test would prove nothing.
    ASSERT_EQ(again, e);
    Tick();
    e->TakeDamge(1); // 0.08: ends at 0.23
    Run(0.1f);
    EXPECT_TRUE(e->isTakaDamage) << "0.18: the earlier life's end must not cut this flash";
    EXPECT_EQ(e->spriteRenderer->color, Color::Red());
    Run(0.06f);
    EXPECT_FALSE(e->isTakaDamage);
    EXPECT_EQ(e->spriteRenderer->color, Color::White());
}

TEST_F(EnemyDamage, NumbersFollowThePlayersSetting) {
    auto* settings = world.CreateObject("Settings")->Add<game::SettingManager>();
    Tick();
    Enemy* e = Spawn(EnemyTemplate(), {8, 0});
    Tick();
    settings->isShowFloatingText = false;
    e->TakeDamge(7);
    // The template's text starts empty and no earlier hit has written to it, so an empty text
    // shows that this hit wrote nothing.
    EXPECT_EQ(numbers->Get<TextMesh>()->text, "") << "switched off: no number";
    EXPECT_FLOAT_EQ(e->curHealth, e->maxHealth - 7) << "the hit itself still lands";
    settings->isShowFloatingText = true;
    e->TakeDamge(3);
    EXPECT_EQ(numbers->Get<TextMesh>()->text, "-3");
}

TEST_F(EnemyDamage, KillCountsOnceAndLateHitsAreIgnored) {
    Entity* tpl = EnemyTemplate([](Enemy& e) { e.luck = 0; });
    Enemy* e = Spawn(tpl, {8, 0});
    Tick();
    // 60 against 50 health ends at exactly 0, not -10. Losing its target and speed keeps the body
    // still while it waits to go back to the pool.
    e->TakeDamge(60);
    EXPECT_TRUE(e->isDead);
    EXPECT_EQ(e->entity().Tag(), "Die");
    EXPECT_FALSE(e->target);
    EXPECT_EQ(e->speed, 0);
    EXPECT_EQ(e->curHealth, 0);
    EXPECT_EQ(gm->enemyDie, 1);
    // Counted after the kill, so the test holds whatever the kill dropped and only checks that
    // later hits add nothing.
    const int dropped = DropCount();
    // A poison tick or an area's own list may still reach the body during its death delay.
    e->TakeDamge(60);
    // A negative hit heals a living enemy, but must not bring a dead one back above 0.
    e->TakeDamge(-100);
    EXPECT_EQ(gm->enemyDie, 1);
    EXPECT_EQ(DropCount(), dropped);
    EXPECT_EQ(e->curHealth, 0);
    Run(0.45f);
    EXPECT_TRUE(e->entity().IsSelfActive());
    Run(0.1f);
    EXPECT_FALSE(e->entity().IsSelfActive()) << "back in the pool after timeDestroy";
}

} // namespace
} // namespace enemy_test
