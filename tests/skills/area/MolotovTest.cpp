// The Molotov: bottles dropped around the hero, the rings they leave, and the rings' burn timing.
#include <cmath>

#include "AreaSkillFixture.h"
#include "game/skills/area/FreeFire.h"
#include "game/skills/area/Skill_RingOfFire.h"

using namespace area_test;

namespace {

class Molotov : public AreaSkillFixture {
  protected:
    void LearnMolotov(int count) {
        Caster([count](SkillManager& s) {
            s.isFreeFire = true;
            s.cd_Freefire = 0;
            s.cd_Start_Freefire = 100;
            s.count_Freefire = count;
            s.DamageFreefire = 6;
            s.time_FreeFire = 2;
        });
    }
    game::Skill_RingOfFire* Ring(Vec2 at = {-100, 80}) {
        return Take(names::kFireRing, at)->Get<game::Skill_RingOfFire>();
    }
};

// The bottles leave 0.3 s apart from 20 above the hero, fall onto points within 6 of it and leave
// rings there with their damage; the rings burn `time_FreeFire` s.
TEST_F(Molotov, BottlesFallAroundTheHeroAndLeaveRings) {
    LearnMolotov(2);
    Enemies({{3, 0}});
    Run(0.1f);
    std::vector<Entity*> bottles = Live(names::kMolotov);
    ASSERT_EQ(bottles.size(), 1u) << "the second waits 0.3 s";
    const Vec3 landing = bottles[0]->Get<game::FreeFire>()->enemy;
    EXPECT_GT(bottles[0]->transform.Position().y, landing.y + 4) << "still falling from 20 above";
    EXPECT_LE(std::abs(landing.x), 6.0f);
    EXPECT_LE(std::abs(landing.y), 6.0f);
    EXPECT_FLOAT_EQ(bottles[0]->Get<game::FreeFire>()->damage, war->baseDamage / 3 + 6);
    Run(0.3f);
    EXPECT_EQ(Live(names::kMolotov).size(), 2u);
    Run(0.5f);
    EXPECT_TRUE(Live(names::kMolotov).empty()) << "back in the pool on landing";
    std::vector<Entity*> rings = Live(names::kFireRing);
    ASSERT_EQ(rings.size(), 2u);
    EXPECT_NEAR(Vec3::Distance(rings[0]->transform.Position(), landing), 0, 1e-3f);
    auto* ring = rings[0]->Get<game::Skill_RingOfFire>();
    EXPECT_FLOAT_EQ(ring->damage, war->baseDamage / 3 + 6);
    EXPECT_FLOAT_EQ(ring->timeDestroy, 2);
    Run(2.1f);
    EXPECT_TRUE(Live(names::kFireRing).empty()) << "each ring burns time_FreeFire s";
}

// The combo throws two more bottles, from its own template.
TEST_F(Molotov, ComboThrowsTwoMoreFromItsOwnTemplate) {
    LearnMolotov(1);
    combo->isComboMolotov = true;
    Enemies({{3, 0}});
    Run(1.3f);
    EXPECT_TRUE(Live(names::kMolotov).empty());
    EXPECT_TRUE(Live(names::kMolotovCombo).empty()) << "all three have landed";
    EXPECT_TRUE(Live(names::kFireRing).empty());
    EXPECT_EQ(Live(names::kFireRingCombo).size(), 3u);
}

// Every newcomer halves the wait for the next burn: three walking in before a tick cut it to an
// eighth.
TEST_F(Molotov, NewcomersHalveTheWaitForTheNextBurn) {
    Caster();
    Tick();
    game::Skill_RingOfFire* ring = Ring();
    ring->damage = 10;
    std::vector<game::Enemy*> row = Row(4);
    ring->OnSensorBegin(GiveBody(row[0]));
    Tick();
    EXPECT_NEAR(Lost(row[0]), 10, 0.5f) << "a wait already run out burns the first at once";
    EXPECT_FLOAT_EQ(stats->DMG_Molotov, 10);
    const float wait = ring->WaitForBurn();
    EXPECT_NEAR(wait, 1, 1e-4f);
    for (int i = 1; i < 4; ++i)
        ring->OnSensorBegin(GiveBody(row[static_cast<size_t>(i)]));
    EXPECT_NEAR(ring->WaitForBurn(), wait / 8, 1e-5f);
    Run(wait / 8 + 0.01f);
    for (game::Enemy* e : row)
        EXPECT_NEAR(Lost(e), e == row[0] ? 20 : 10, 0.5f);
}

// A tick that kills the first listed still burns the second; the dead one leaves the list, and an
// enemy that walked out is not burnt.
TEST_F(Molotov, KillInATickStillBurnsTheRest) {
    Caster();
    Tick();
    game::Skill_RingOfFire* ring = Ring();
    ring->damage = 25;
    game::Enemy* weak = MakeEnemy({{100, 80}, 20});
    game::Enemy* strong = MakeEnemy({{104, 80}, 1000});
    game::Enemy* leaver = MakeEnemy({{108, 80}, 1000});
    for (game::Enemy* e : {weak, strong, leaver})
        ring->OnSensorBegin(GiveBody(e));
    ring->OnSensorEnd(GiveBody(leaver));
    Tick();
    EXPECT_LE(weak->curHealth, 0);
    EXPECT_NEAR(Lost(strong), 25, 0.5f);
    EXPECT_FLOAT_EQ(Lost(leaver), 0);
    ASSERT_EQ(ring->Inside().size(), 1u);
    EXPECT_EQ(ring->Inside()[0].Get(), &strong->entity());
}

// A ring back from the pool starts empty, with no damage until its bottle writes it.
TEST_F(Molotov, ReusedRingStartsEmpty) {
    Caster();
    Tick();
    game::Skill_RingOfFire* ring = Ring();
    ring->damage = 5;
    ring->OnSensorBegin(GiveBody(Row(1)[0]));
    world.pool().Return(&ring->entity());
    game::Skill_RingOfFire* again = Ring();
    EXPECT_EQ(again, ring);
    EXPECT_FLOAT_EQ(again->damage, 0);
    EXPECT_TRUE(again->Inside().empty());
}

} // namespace
