// Wisps: one new copy per enemy in reach, electricity pulsing out ten times, shocks at the table's
// current wisp damage, and their end.
#include "AreaSkillFixture.h"
#include "game/skills/area/Skill_Wisp.h"
#include "game/skills/area/Skill_wisp_electric.h"

using namespace area_test;

namespace {

class Wisp : public AreaSkillFixture {
  protected:
    void LearnWisp(int count) {
        Caster([count](SkillManager& s) {
            s.isSkillWisp = true;
            s.cd_Wisp = 0;
            s.cdStart_Wisp = 100;
            s.countWisp = count;
            s.damage_Wisp = 5;
        });
    }
};

TEST_F(Wisp, CastLeavesOneOnEachEnemyInReachThatPulsesAndEnds) {
    LearnWisp(2);
    Enemies({{3, 0}, {0, 3}, {-3, 0}});
    Run(0.1f);
    std::vector<Entity*> wisps = Live(names::kWisp);
    ASSERT_EQ(wisps.size(), 2u);
    auto* wisp = wisps[0]->Get<game::Skill_Wisp>();
    EXPECT_FLOAT_EQ(wisp->damage, sk->damage_Wisp);
    EXPECT_GT(sk->cd_Wisp, 99);
    Entity* electric = wisp->electric.Get();
    ASSERT_NE(electric, nullptr);
    EXPECT_NE(electric->transform.Parent(), nullptr);
    EXPECT_EQ(electric->transform.Parent()->entity().name, wisps[0]->name)
        << "its own child, not the template's";
    float biggest = 0;
    for (int i = 0; i < 50; ++i) {
        Tick();
        biggest = std::max(biggest, electric->transform.LocalScale().x);
    }
    EXPECT_GT(biggest, 6) << "the electricity punches out";
    Run(wisp->timedestroy);
    EXPECT_TRUE(Live(names::kWisp).empty());
}

// The shock reads the table at the moment of the hit, so a card taken meanwhile counts.
TEST_F(Wisp, ShocksAtTheTablesCurrentDamage) {
    Caster();
    Tick();
    Entity* go = Take(names::kWisp, {-60, 40});
    auto* electric = go->FindInChildren<game::Skill_wisp_electric>();
    ASSERT_NE(electric, nullptr);
    Tick(); // its first frame finds the hero's table
    sk->damage_Wisp = 14;
    std::vector<game::Enemy*> row = Row(2);
    electric->OnSensorBegin(GiveBody(row[0]));
    sk->damage_Wisp = 30;
    electric->OnSensorBegin(GiveBody(row[1]));
    EXPECT_NEAR(Lost(row[0]), 14, 0.5f);
    EXPECT_NEAR(Lost(row[1]), 30, 0.5f);
    EXPECT_FLOAT_EQ(stats->DMG_Wisp, 44);
}

// Through the physics: each pulse sweeps over an enemy standing near the wisp and shocks it anew;
// the enemy right under it stays inside the smallest circle and is shocked once.
TEST_F(Wisp, EachPulseShocksAnEnemyStandingNearby) {
    Caster();
    Tick();
    game::Enemy* near = MakeEnemy({{42, 40}});
    game::Enemy* under = MakeEnemy({{40, 40}});
    Take(names::kWisp, {40, 40});
    Run(3.3f);
    EXPECT_NEAR(Lost(near), 4 * sk->damage_Wisp, 0.5f) << "pulses at 0, 1, 2 and 3 s";
    EXPECT_NEAR(Lost(under), sk->damage_Wisp, 0.5f);
}

} // namespace
