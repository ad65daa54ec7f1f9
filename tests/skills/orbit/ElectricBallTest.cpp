// The electric balls' window and the balls themselves: where they appear, when they go, whom they
// hit, and the combo shots' directions.
#include <cmath>

#include "OrbitFixture.h"
#include "game/skills/orbit/Combo_ElectricBall.h"
#include "game/skills/orbit/ElectricBall.h"

using namespace orbit_test;

namespace {

class ElectricBalls : public OrbitFixture {
  protected:
    /// Balls learnt with a window open for `on` s and closed for `off` s.
    void Learn(int count, float on, float off, float speed = 0) {
        MakeOrbitCaster([=](SkillManager& s) {
            s.isSkill_EBall = true;
            s.countEBall = count;
            s.timeSkill_EBall = s.startTime_EBall = on;
            s.cd_EBall = -off;
            s.damage_EBall = 4;
            s.speedEball = speed;
        });
        war->baseDamage = 10;
    }
};

// The window opens with its balls evenly on a circle of 2.5 around the hero, under the hero's
// holder; all go together when it closes, and the next window brings fresh ones.
TEST_F(ElectricBalls, WindowBringsEvenlySpacedBallsAndTakesThemAllAway) {
    Learn(3, 1, 0.5f);
    Tick();
    auto balls = Live<game::ElectricBall>();
    ASSERT_EQ(balls.size(), 3u);
    EXPECT_TRUE(sk->activeSkill_EBall);
    for (game::ElectricBall* b : balls) {
        const Vec3 p = b->transform().Position();
        EXPECT_NEAR(std::hypot(p.x, p.y), 2.5f, 1e-3f);
        const float deg = std::atan2(p.y, p.x) * kRad2Deg;
        EXPECT_NEAR(std::fmod(deg + 360 + 1e-3f, 120.0f), 0, 0.01f) << "at 0, 120 and 240 degrees";
        EXPECT_EQ(b->transform().Parent(), &sk->slot_eball->transform);
        EXPECT_FLOAT_EQ(b->damage, 14) << "the table's damage plus the hero's";
        EXPECT_EQ(b->target.Get(), hero);
    }
    EXPECT_EQ(sk->slot_EBalls.size(), 3u);

    Run(1.05f);
    EXPECT_TRUE(Live<game::ElectricBall>().empty()) << "the window closed";
    EXPECT_TRUE(sk->slot_EBalls.empty()) << "the list does not keep what it destroyed";
    Run(0.6f);
    EXPECT_EQ(Live<game::ElectricBall>().size(), 3u) << "the next window opened";
    EXPECT_EQ(sk->slot_EBalls.size(), 3u);
}

// The balls turn around the hero at their speed, degrees per second.
TEST_F(ElectricBalls, CircleTheHeroAtTheirSpeed) {
    Learn(1, 10, 1, 90);
    Tick();
    Run(1);
    const Vec3 p = Live<game::ElectricBall>().at(0)->transform().Position();
    EXPECT_NEAR(std::hypot(p.x, p.y), 2.5f, 1e-2f);
    EXPECT_NEAR(std::atan2(p.y, p.x) * kRad2Deg, 90, 3);
}

// Of two enemies touching a ball at once only one is hit; the other only after the pause.
TEST_F(ElectricBalls, OneEnemyPerPause) {
    Learn(1, 10, 1);
    game::Enemy* a = MakeEnemy({{2.5f, 0.5f}});
    game::Enemy* b = MakeEnemy({{2.5f, -0.5f}});
    Tick(3);
    auto* ball = Live<game::ElectricBall>().at(0);
    ball->startTimeDame = 0.5f;
    ASSERT_NEAR(ball->transform().Position().x, 2.5f, 1e-3f);
    EXPECT_EQ(Lost(a) + Lost(b), 14) << "one hit";
    EXPECT_FLOAT_EQ(stats->DMG_ElectricBall, 14);
    Run(0.3f);
    EXPECT_EQ(Lost(a) + Lost(b), 14) << "still pausing";
    Run(0.5f);
    EXPECT_EQ(Lost(a) + Lost(b), 28) << "one more hit once the pause is over";
    // The one still touching is hit once the other has gone.
    game::Enemy* struck = Lost(a) > 0 ? a : b;
    game::Enemy* spared = struck == a ? b : a;
    if (Lost(spared) == 0) {
        struck->transform().SetPosition({40, 40, 0});
        Run(0.6f);
        EXPECT_GE(Lost(spared), 14);
    }
}

// With the combo each ball fires along its own fixed direction: angle x id + 1 degrees.
TEST_F(ElectricBalls, ComboShotsLeaveAlongFixedDirections) {
    Learn(3, 10, 1);
    combo->isComboEBall = true;
    Tick();
    for (game::ElectricBall* b : Live<game::ElectricBall>()) {
        EXPECT_TRUE(b->combo);
        b->angle = 120;
        b->timeCombo = 0.01f;
        b->startTimeCombo = 100;
    }
    Tick(2);
    auto shots = Live<game::Combo_ElectricBall>();
    ASSERT_EQ(shots.size(), 3u);
    std::vector<float> angles;
    for (auto* s : shots)
        angles.push_back(Degrees(&s->entity()));
    std::sort(angles.begin(), angles.end());
    EXPECT_NEAR(angles[0], 1, 0.01f);
    EXPECT_NEAR(angles[1], 121, 0.01f);
    EXPECT_NEAR(angles[2], 241, 0.01f);
    for (auto* s : shots)
        EXPECT_FLOAT_EQ(s->Damage, 14);

    // A shot flies along its own x axis at 25 a second and hits what it meets without stopping.
    game::Combo_ElectricBall* first = shots[0];
    const Vec3 from = first->transform().Position();
    Tick(5);
    EXPECT_NEAR(Vec3::Distance(first->transform().Position(), from), 25 * 5 * kFrame, 0.05f);
}

// Without the combo the shot timer stands still: a template value above 0 never fires.
TEST_F(ElectricBalls, NoShotsWithoutTheCombo) {
    Learn(2, 10, 1);
    Run(3);
    EXPECT_TRUE(Live<game::Combo_ElectricBall>().empty());
}

// A shot hits every enemy it passes, each once, for the ball's damage.
TEST_F(ElectricBalls, ComboShotPiercesEnemies) {
    Learn(1, 10, 1);
    Tick();
    game::Enemy* near = MakeEnemy({{6, 0.2f}});
    game::Enemy* far = MakeEnemy({{9, -0.2f}});
    Entity* go = world.pool().Take(orbit.EBallShot.Get(), {4, 0, 0}, Quat::Identity());
    go->Get<game::Combo_ElectricBall>()->Damage = 9;
    Run(0.4f);
    EXPECT_FLOAT_EQ(Lost(near), 9);
    EXPECT_FLOAT_EQ(Lost(far), 9);
    EXPECT_FLOAT_EQ(stats->DMG_ElectricBall, 0) << "the shot has no counter of its own";
}

} // namespace
