// The chain bolt: its cast from the spawner, its jumps from enemy to enemy past the marked ones,
// and its end.
#include "game/skills/orbit/Statikk.h"
#include "OrbitFixture.h"
#include "engine/render/TrailRenderer.h"
#include "game/enemies/Enemy_Effect.h"

using namespace orbit_test;

namespace {

class StatikkBolt : public OrbitFixture {
  protected:
    void Learn(int targets) {
        MakeOrbitCaster([=](SkillManager& s) {
            s.isStatikk = true;
            s.cd_Statikk = 0;
            s.cd_Start_Statikk = 50;
            s.damage_Statikk = 10;
            s.countTargetStatikk = targets;
        });
        war->baseDamage = 5;
    }
    std::vector<game::Statikk*> Bolts() const { return Live<game::Statikk>(); }
    static bool Marked(const game::Enemy* e) { return e->Get<game::Enemy_Effect>()->isStatikk; }
};

// Nothing in reach: no bolt and the timer keeps falling; the first enemy in reach draws one.
TEST_F(StatikkBolt, CastWaitsForAnEnemyInReach) {
    Learn(3);
    Run(0.5f);
    EXPECT_TRUE(Bolts().empty());
    EXPECT_LT(sk->cd_Statikk, -0.4f);
    MakeEnemy({{3, 0}});
    Run(0.15f);
    auto bolts = Bolts();
    ASSERT_EQ(bolts.size(), 1u);
    EXPECT_GT(sk->cd_Statikk, 49) << "restarted by assignment";
}

// Three allowed, three enemies in a row: each is struck once for the table's damage plus the
// hero's, marked, and the bolt goes back to the pool after its third.
TEST_F(StatikkBolt, ChainsThroughUnmarkedEnemiesUpToItsCount) {
    Learn(3);
    game::Enemy* a = MakeEnemy({{3, 0}});
    game::Enemy* b = MakeEnemy({{6, 1}});
    game::Enemy* c = MakeEnemy({{9, -1}});
    game::Enemy* d = MakeEnemy({{12, 0}});
    Run(0.8f);
    EXPECT_FLOAT_EQ(Lost(a), 15);
    EXPECT_FLOAT_EQ(Lost(b), 15);
    EXPECT_FLOAT_EQ(Lost(c), 15);
    EXPECT_FLOAT_EQ(Lost(d), 0) << "its count was used up";
    EXPECT_TRUE(Marked(a) && Marked(b) && Marked(c));
    EXPECT_TRUE(Bolts().empty()) << "back in the pool at once after its last strike";
    EXPECT_FLOAT_EQ(stats->DMG_Fire + stats->DMG_Thunder, 0) << "no results counter of its own";
}

// Two unmarked enemies for three strikes: both are hit, then the bolt waits; its 1 s ends it.
TEST_F(StatikkBolt, WaitsWhenOnlyMarkedEnemiesAreLeftUntilItsLifeEnds) {
    Learn(3);
    game::Enemy* a = MakeEnemy({{3, 0}});
    game::Enemy* b = MakeEnemy({{5, 2}});
    Run(0.5f);
    EXPECT_FLOAT_EQ(Lost(a), 15);
    EXPECT_FLOAT_EQ(Lost(b), 15);
    ASSERT_EQ(Bolts().size(), 1u) << "still out, nothing left to strike";
    EXPECT_EQ(Bolts()[0]->countTarget, 2);
    Run(0.6f);
    EXPECT_TRUE(Bolts().empty()) << "its 1 s is over";
    EXPECT_FLOAT_EQ(Lost(a), 15);
}

// A mark cleared early sends the bolt back onto the enemy it sits on: its collider, off on arrival,
// comes back, so it strikes that enemy again and then the next one that turns up.
TEST_F(StatikkBolt, StrikesAgainAfterArrivingOnAnEnemyWhoseMarkCleared) {
    Learn(3);
    game::Enemy* a = MakeEnemy({{3, 0}});
    Run(0.3f);
    ASSERT_FLOAT_EQ(Lost(a), 15);
    ASSERT_EQ(Bolts().size(), 1u);
    a->Get<game::Enemy_Effect>()->isStatikk = false;
    Run(0.25f);
    EXPECT_FLOAT_EQ(Lost(a), 30) << "struck again where it sat";
    game::Enemy* b = MakeEnemy({{5, 2}});
    Run(0.25f);
    EXPECT_FLOAT_EQ(Lost(b), 15) << "and the next hop strikes too";
    EXPECT_TRUE(Bolts().empty()) << "its three strikes are used up";
}

// An enemy farther than 20 from the last struck one is out of the chain.
TEST_F(StatikkBolt, DoesNotJumpFartherThanTwenty) {
    Learn(3);
    game::Enemy* a = MakeEnemy({{3, 0}});
    game::Enemy* far = MakeEnemy({{3, 24}});
    Run(0.5f);
    EXPECT_FLOAT_EQ(Lost(a), 15);
    EXPECT_FLOAT_EQ(Lost(far), 0);
}

// The Lightning Sword combo: a bigger bolt with a wider trail, 1.3 x the table's damage, and
// every struck enemy stopped for a moment.
TEST_F(StatikkBolt, ComboBoltIsBiggerHarderAndStuns) {
    Learn(2);
    combo->isComboLightningSword = true;
    game::Enemy* a = MakeEnemy({{3, 0}});
    Run(0.12f);
    auto bolts = Bolts();
    ASSERT_EQ(bolts.size(), 1u);
    EXPECT_TRUE(bolts[0]->combo);
    EXPECT_FLOAT_EQ(bolts[0]->transform().LocalScale().x, 3);
    EXPECT_FLOAT_EQ(bolts[0]->Get<TrailRenderer>()->widthMultiplier, 4);
    EXPECT_FLOAT_EQ(Lost(a), 18) << "10 x 1.3 + 5";
    EXPECT_TRUE(a->Get<game::Enemy_Effect>()->isStun);
}

} // namespace
