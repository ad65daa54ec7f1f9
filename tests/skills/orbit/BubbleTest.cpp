// The bubble turrets under the hero and their bubbles: which turrets the cast switches on, when a
// turret fires, and what a plain and an explosive bubble deal.
#include "OrbitFixture.h"
#include "engine/physics/Body.h"
#include "engine/physics/CircleShape.h"
#include "game/skills/orbit/Skill_Circle.h"
#include "game/skills/orbit/Skill_Circle_bullet.h"

using namespace orbit_test;

namespace {

class Bubbles : public OrbitFixture {
  protected:
    void Learn(int turrets, float atkSpeed = 1) {
        MakeOrbitCaster([=](SkillManager& s) {
            s.isCircle = true;
            s.count_Circle = turrets;
            s.cd_Circle = 0;
            s.cd_Start_Circle = 50;
            s.DamageCircle = 3;
            s.bubble_atk_speed = atkSpeed;
        });
        war->baseDamage = 7;
    }
    int TurretsOn() const {
        int n = 0;
        for (const auto& t : sk->Circle)
            n += t && t->IsSelfActive() ? 1 : 0;
        return n;
    }
    /// A bubble taken by hand far from everything, with `damage` added as a turret does.
    game::Skill_Circle_bullet* Bubble(Vec2 at, float damage, bool boom) {
        Entity* go = world.pool().Take(orbit.BubbleShot.Get(), at, Quat::Identity());
        auto* b = go->Get<game::Skill_Circle_bullet>();
        b->AddDamage(damage);
        b->isBoom = boom;
        return b;
    }
};

// The five turrets wait switched off under the hero; the cast switches on count_Circle of them (at
// most five) once a target is there.
class TurretCounts : public Bubbles, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(TurretCounts, CastSwitchesOnTheFirstTurrets) {
    const auto [count, on] = GetParam();
    Learn(count);
    ASSERT_EQ(sk->Circle.size(), 5u);
    for (const auto& t : sk->Circle) {
        ASSERT_TRUE(t);
        EXPECT_EQ(t->transform.Parent(), &sk->bubbleSlot->transform);
    }
    EXPECT_EQ(TurretsOn(), 0);
    MakeEnemy({{4, 0}});
    Run(0.15f);
    EXPECT_EQ(TurretsOn(), on);
    for (int i = 0; i < on; ++i)
        EXPECT_TRUE(sk->Circle[static_cast<size_t>(i)]->IsSelfActive());
}

INSTANTIATE_TEST_SUITE_P(Counts, TurretCounts,
                         ::testing::Values(std::pair{0, 0}, std::pair{1, 1}, std::pair{3, 3}, std::pair{5, 5},
                                           std::pair{8, 5}));

// A turret fires at the nearest enemy within its range, bubble_atk_speed apart, for the table's
// damage plus the hero's; the bubble flies at 3 a second towards the aim.
TEST_F(Bubbles, TurretFiresAtTheNearestEnemyInRange) {
    Learn(1, 0.5f);
    MakeEnemy({{-6, 0}});
    MakeEnemy({{0, 9}});
    Run(0.15f);
    auto* turret = sk->Circle[0]->Get<game::Skill_Circle>();
    Run(0.2f);
    ASSERT_NE(turret->Target(), nullptr);
    EXPECT_EQ(turret->Target()->transform.Position().x, -6);
    auto shots = Live<game::Skill_Circle_bullet>();
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_FLOAT_EQ(shots[0]->Damage(), 10);
    const Vec2 v = shots[0]->Get<Body>()->Velocity();
    EXPECT_NEAR(v.Length(), 3, 1e-3f);
    EXPECT_LT(v.x, -2.5f);
    Run(0.5f);
    EXPECT_EQ(Live<game::Skill_Circle_bullet>().size(), 2u) << "the second shot, half a second later";
}

// A target beyond range is none: nothing fires and the timer falls on, so the first frame with an
// enemy in range fires at once.
TEST_F(Bubbles, OutOfRangeHoldsFireAndTheTimerFallsOn) {
    Learn(1, 0.5f);
    game::Enemy* far = MakeEnemy({{4, 0}});
    Run(0.15f);
    auto* turret = sk->Circle[0]->Get<game::Skill_Circle>();
    turret->range = 2;
    far->transform().SetPosition({30, 0, 0});
    for (auto* b : Live<game::Skill_Circle_bullet>())
        world.pool().Return(&b->entity());
    Run(1);
    EXPECT_TRUE(Live<game::Skill_Circle_bullet>().empty());
    EXPECT_LT(turret->timeBtwShots, -0.4f);
    turret->range = 40;
    Run(0.12f);
    EXPECT_EQ(Live<game::Skill_Circle_bullet>().size(), 1u);
}

// A plain bubble hits the enemy it meets twice in one contact, the results table once, and is
// gone; an explosive one hits once and keeps hitting newcomers for 0.3 s.
TEST_F(Bubbles, PlainBubbleHitsTwiceExplosiveOnceButLingers) {
    Learn(0);
    game::Enemy* e = MakeEnemy({{50, 50}});
    game::Skill_Circle_bullet* plain = Bubble({50, 50}, 6, false);
    Tick(2);
    EXPECT_FLOAT_EQ(Lost(e), 12);
    EXPECT_FLOAT_EQ(stats->DMG_Bubble, 6);
    EXPECT_FALSE(plain->entity().IsSelfActive()) << "back in the pool at once";

    game::Enemy* first = MakeEnemy({{-50, 50}});
    game::Skill_Circle_bullet* boom = Bubble({-50, 50}, 6, true);
    Tick(2);
    EXPECT_FLOAT_EQ(Lost(first), 6);
    EXPECT_TRUE(boom->entity().IsSelfActive()) << "its blast goes on";
    game::Enemy* late = MakeEnemy({{-50, 50.5f}});
    Tick(3);
    EXPECT_FLOAT_EQ(Lost(late), 6);
    Run(0.35f);
    EXPECT_FALSE(boom->entity().IsSelfActive());
}

// A bubble from the pool starts empty with its tiny collider again; one that meets nobody goes back
// after its flight time.
TEST_F(Bubbles, PooledBubbleResetsAndEndsAfterItsFlight) {
    Learn(0);
    game::Skill_Circle_bullet* b = Bubble({0, -60}, 4, false);
    EXPECT_FLOAT_EQ(b->Damage(), 4);
    Run(b->timeDestroy + 0.1f);
    EXPECT_FALSE(b->entity().IsSelfActive());
    Entity* again = world.pool().Take(orbit.BubbleShot.Get(), {0, -60, 0}, Quat::Identity());
    ASSERT_EQ(again, &b->entity());
    EXPECT_FLOAT_EQ(b->Damage(), 0);
    EXPECT_FLOAT_EQ(again->Get<CircleShape>()->radius, 0.08330464f);
}

} // namespace
