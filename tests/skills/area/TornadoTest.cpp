// Tornadoes: scattered waypoints, the spawner's cast (wandering or, with the combo, circling the
// hero), their hit with its one-time slow, and their end.
#include <cmath>

#include "AreaSkillFixture.h"
#include "game/skills/area/Skill_Tornado.h"

using namespace area_test;

namespace {

class Tornado : public AreaSkillFixture {
  protected:
    void LearnTornado(int count) {
        Caster([count](SkillManager& s) {
            s.isSkillTornado = true;
            s.timeSkillTornado = 0;
            s.startTimeSkillTornado = 100;
            s.countTornado = count;
            s.damageTornado = 9;
            s.slowSpeedTornado = 1.5f;
            s.timeSlowTornado = 2;
        });
    }
};

// Waypoints land within 10 of where the tornado was made, on the ground plane; it drifts among
// them and stays in that square.
TEST_F(Tornado, ScattersWaypointsAroundItsBirthAndDriftsAmongThem) {
    Caster();
    Tick();
    const Vec2 birth{-60, 40};
    Entity* go = Take(names::kTornado, birth);
    auto* t = go->Get<game::Skill_Tornado>();
    ASSERT_EQ(t->targets.size(), 5u);
    for (const Vec3& p : t->targets) {
        EXPECT_LE(std::abs(p.x - birth.x), 10.0f);
        EXPECT_LE(std::abs(p.y - birth.y), 10.0f);
        EXPECT_FLOAT_EQ(p.z, 0);
    }
    EXPECT_NE(t->targets[0].x, t->targets[1].x);
    Run(1.5f);
    const Vec3 at = go->transform.Position();
    EXPECT_GT(Vec3::Distance(at, {birth.x, birth.y, 0}), 0.5f) << "it wanders";
    EXPECT_LE(std::abs(at.x - birth.x), 10.0f);
    EXPECT_LE(std::abs(at.y - birth.y), 10.0f);
}

// One tornado per enemy in reach, on it, carrying the table's values; gone after its lifetime.
TEST_F(Tornado, CastPutsOneOnEachEnemyInReach) {
    LearnTornado(3);
    Enemies({{3, 0}, {0, -3}});
    Run(0.1f);
    std::vector<Entity*> out = Live(names::kTornado);
    ASSERT_EQ(out.size(), 2u);
    auto* t = out[0]->Get<game::Skill_Tornado>();
    EXPECT_FLOAT_EQ(t->damage, war->baseDamage + 9);
    EXPECT_FLOAT_EQ(t->SlowSpeed, 1.5f);
    EXPECT_FLOAT_EQ(t->timeSlow, 2);
    EXPECT_FALSE(t->combo);
    EXPECT_GT(sk->timeSkillTornado, 99);
    Run(t->timeDestroy);
    EXPECT_TRUE(Live(names::kTornado).empty());
}

// A hit costs damage and tells the counter; only an enemy not slowed yet is slowed, by SlowSpeed.
TEST_F(Tornado, HitSlowsOnlyEnemiesNotSlowedYet) {
    Caster();
    Tick();
    auto* t = Take(names::kTornado, {-60, 40})->Get<game::Skill_Tornado>();
    t->damage = 12;
    t->SlowSpeed = 1;
    t->timeSlow = 3;
    std::vector<game::Enemy*> row = Row(2, 1000, 2.5f);
    row[1]->Get<game::Enemy_Effect>()->TakeEffectSlow(2, 1, true);
    for (game::Enemy* e : row)
        t->OnSensorBegin(GiveBody(e));
    EXPECT_NEAR(Lost(row[0]), 12, 0.5f);
    EXPECT_NEAR(Lost(row[1]), 12, 0.5f) << "slowed or not, it is hit";
    EXPECT_FLOAT_EQ(row[0]->speed, 1.5f);
    EXPECT_FLOAT_EQ(row[0]->Get<game::Enemy_Effect>()->timeSlow, 3);
    EXPECT_FLOAT_EQ(row[1]->speed, 2) << "no new slow on a slowed enemy";
    EXPECT_FLOAT_EQ(stats->DMG_Tornado, 24);
}

// With the combo: evenly spaced on a circle of 7 round the hero, turning at 100 degrees a second,
// held under the electric balls' slot and listed with them.
TEST_F(Tornado, ComboTornadoesCircleTheHero) {
    LearnTornado(2);
    combo->isComboTornado = true;
    Enemies({{3, 0}});
    Run(0.1f);
    std::vector<Entity*> out = Live(names::kTornadoCombo);
    EXPECT_TRUE(out.empty()) << "parented, so not among the roots";
    ASSERT_EQ(sk->slot_EBalls.size(), 2u);
    Entity* first = sk->slot_EBalls[0].Get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->transform.Parent(), &sk->slot_eball->transform);
    auto* t = first->Get<game::Skill_Tornado>();
    EXPECT_TRUE(t->combo);
    EXPECT_FLOAT_EQ(t->speed, 100);
    EXPECT_EQ(t->player.Get(), hero);
    const Vec3 centre = hero->transform.Position();
    const auto angle = [&](Entity* go) {
        const Vec3 d = go->transform.Position() - centre;
        return std::atan2(d.y, d.x) * kRad2Deg;
    };
    EXPECT_NEAR(Vec3::Distance(first->transform.Position(), centre), 7, 0.05f);
    const float a0 = angle(first);
    Run(0.5f);
    EXPECT_NEAR(Vec3::Distance(first->transform.Position(), centre), 7, 0.05f);
    EXPECT_NEAR(std::remainder(angle(first) - a0, 360.0f), 50, 1.5f);
    EXPECT_NEAR(std::abs(std::remainder(angle(sk->slot_EBalls[1].Get()) - angle(first), 360.0f)), 180, 0.5f);
}

} // namespace
