// Bursts: one kind, one enemy per active point, 0.1 s apart; overlapping bursts; the cap tested once
// at the start of a burst, by kind of play; what a burst hands each enemy.
#include "DirectorFixture.h"

namespace spawn_test {
namespace {

// Fixture for timing bursts: Jungle sets up a director with a chosen mix and number of points,
// MakeLiving fills the crowd beforehand, and Watch then runs the clock and records who arrives
// when.
class BurstTest : public DirectorFixture {
  protected:
    /// A jungle director over `points` points whose mix is `kinds` Enemy-tagged plain kinds.
    game::Spawn_Map_Forest* Jungle(int points, int kinds, int32_t cap = 1000) {
        auto* d = Director<game::Spawn_Map_Forest>(cap);
        // All 17 entries are filled, although a test may use just one, so that a schedule index
        // into mobs finds something.
        for (int i = 0; i < 17; ++i)
            d->mobs.emplace_back(Plain("Enemy"));
        // Index 0 is skipped on purpose. Jungle(8, 1) adds nothing here and still brings enemies,
        // so the first kind is left to the director; kinds = 4 adds mobs 1 to 3. Keep kinds at 17
        // or below, the length of mobs.
        for (int i = 1; i < kinds; ++i)
            d->enemy.push_back(d->mobs[static_cast<size_t>(i)]);
        d->spawnpoints = Points(points);
        return d;
    }
    /// Enemies as (game time of arrival, template name), in arrival order.
    struct Arrival {
        double at;
        std::string name;
    };
    // Ticks until the game clock reaches `until`, which is an absolute time and not a duration;
    // later calls therefore add world.time().time. Enemies already there are counted first and
    // left out. New ones are taken from the tail of the tag search, which relies on the search
    // listing them in order of arrival.
    std::vector<Arrival> Watch(double until) {
        std::vector<Arrival> out;
        std::vector<Entity*> found;
        world.FindAllByTag("Enemy", found);
        size_t seen = found.size();
        found.clear();
        // This waits on game time, so with timeScale at 0 it would not return.
        while (world.time().time < until) {
            Tick();
            world.FindAllByTag("Enemy", found);
            for (size_t i = seen; i < found.size(); ++i)
                out.push_back({world.time().time, found[i]->name});
            seen = found.size();
            found.clear();
        }
        return out;
    }
    // Bare objects with just the tag, enough to count as living for the cap. Call it before Watch,
    // or they would be recorded as arrivals.
    void MakeLiving(int count) {
        for (int i = 0; i < count; ++i)
            world.CreateObject("Living")->SetTag("Enemy");
    }
};

TEST_F(BurstTest, EightPointsBringEightOfOneKindOverEightTenths) {
    auto* d = Jungle(8, 4);
    d->StartTimeSpawn = 100; // a single burst
    const std::vector<Arrival> got = Watch(1.5);
    ASSERT_EQ(got.size(), 8u);
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].name, got[0].name) << "a burst keeps its kind";
        // The tolerance is just over one tick of 0.02 s, since an arrival is stamped with the time
        // of the tick that brought it.
        EXPECT_NEAR(got[i].at - got[0].at, 0.1 * static_cast<double>(i), 0.021) << "enemy " << i;
    }
    // The first enemy comes at 0.02 and the eighth at 0.72, and the burst ends 0.1 later at 0.82.
    // By 1.5 the fresh countdown of 100 has run 0.68 s, leaving about 99.32.
    EXPECT_NEAR(d->timeSpawn, 100 - (1.5 - (got[7].at + 0.1)), 0.05) << "the countdown restarts when it ends";
}

TEST_F(BurstTest, ANewBurstStartsHalfASecondAfterTheLastBegan) {
    auto* d = Jungle(8, 1);
    const std::vector<Arrival> got = Watch(0.7);
    EXPECT_EQ(d->tally.bursts, 2) << "the second burst began while the first was still running";
    // Seven from the first (0.02 ... 0.62) and two from the second (0.52, 0.62).
    EXPECT_EQ(got.size(), 9u);
    Watch(3.0);
    // A lower bound and not an exact count, because the end of a burst sets the countdown too, so
    // overlapping bursts shift one another's starts.
    EXPECT_GE(d->tally.bursts, 5);
}

// One cap situation: joystick chooses which of the two caps applies, living is the crowd before
// the burst, and expected is how many enemies arrive, either a whole burst of 8 or none.
struct CapCase {
    const char* name;
    bool joystick;
    int32_t pc, mobile;
    int living;
    int expected;
};
class BurstCapTest : public BurstTest, public ::testing::WithParamInterface<CapCase> {};

TEST_P(BurstCapTest, CapIsTestedOnceAtTheStart) {
    const CapCase& c = GetParam();
    war->isMobile = c.joystick;
    MakeLiving(c.living);
    auto* d = Jungle(8, 1);
    d->MaxEnemyPC = c.pc;
    d->MaxEnemyMobile = c.mobile;
    d->StartTimeSpawn = 100;
    // 1.2 s covers a whole burst, whose last enemy is due at about 0.72, while the countdown of
    // 100 keeps a second one out.
    EXPECT_EQ(static_cast<int>(Watch(1.2).size()), c.expected);
}

// In each case the cap that does not apply is set so that using it would give the opposite result.
// With 99 living under a cap of 100 all 8 still arrive, ending at 107, which shows that the cap is
// not tested again for each enemy.
INSTANTIATE_TEST_SUITE_P(Caps, BurstCapTest,
                         ::testing::Values(CapCase{"OneBelowKeyboardCap", false, 100, 0, 99, 8},
                                           CapCase{"AtKeyboardCap", false, 100, 1000, 100, 0},
                                           CapCase{"JoystickUsesItsOwnCap", true, 0, 100, 99, 8},
                                           CapCase{"JoystickIgnoresKeyboardCap", true, 1000, 10, 10, 0},
                                           CapCase{"KeyboardIgnoresJoystickCap", false, 10, 1000, 10, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BurstTest, AFullCrowdHoldsBurstsUntilItThins) {
    MakeLiving(50);
    auto* d = Jungle(8, 1, 50);
    // A crowd equal to the cap already blocks; a burst needs fewer living than the cap.
    EXPECT_TRUE(Watch(2).empty());
    std::vector<Entity*> crowd;
    world.FindAllByTag("Enemy", crowd);
    for (size_t i = 0; i < 10; ++i)
        world.Destroy(crowd[i]);
    // The first burst passes at 40 living, the second at about 45 (the count lags its arrivals),
    // the third meets 53 and stops: the crowd ends at 56, above the cap.
    EXPECT_EQ(Watch(6).size(), 16u);
    EXPECT_EQ(d->tally.bursts, 2);
}

TEST_F(BurstTest, KindLeavingTheMixEndsTheBurst) {
    auto* d = Jungle(8, 1);
    d->StartTimeSpawn = 100;
    // Arrivals fall at 0.02, 0.12 and 0.22, so 0.27 stops the clock between the third and the
    // fourth, in the middle of the burst.
    EXPECT_EQ(Watch(0.27).size(), 3u);
    d->enemy.clear();
    EXPECT_TRUE(Watch(1.5).empty());
    EXPECT_LT(d->timeSpawn, 99.5f) << "an ended burst does not restart the countdown";
}

TEST_F(BurstTest, NoPointsNoEnemiesAndPauseFreezesTheCountdown) {
    auto* d = Jungle(0, 1);
    EXPECT_TRUE(Watch(1).empty());
    d->spawnpoints = Points(3);
    d->timeSpawn = 0.3f;
    world.time().timeScale = 0;
    // Plain ticks instead of Watch, because game time stands still here and Watch would wait for
    // it forever.
    Tick(50);
    EXPECT_FLOAT_EQ(d->timeSpawn, 0.3f);
    world.time().timeScale = 1;
    // With 0.3 s left on the countdown the three enemies are due at about 0.3, 0.4 and 0.5 s, all
    // inside the 0.6 s window.
    EXPECT_EQ(Watch(world.time().time + 0.6).size(), 3u);
}

TEST_F(BurstTest, BurstEnemiesGetTheHeroTheRunLuckAndTheChestFlag) {
    war->luck = 0.07f;
    auto* d = Director<game::Spawn_Map_Forest>(1000);
    // The template says true and the director false, so a copy that reads false can only have got
    // it from the director.
    Entity* tpl = EnemyTemplate([](Enemy& e) { e.canDropChestGold = true; });
    d->mobs.emplace_back(tpl);
    d->spawnpoints = Points(2);
    // Both points share one position, so the expected place does not depend on which point is
    // used. The depth of 5 is there to be flattened.
    d->spawnpoints[0]->transform.SetPosition({3, 4, 5});
    d->spawnpoints[1]->transform.SetPosition({3, 4, 5});
    d->canDropChestGold = false;
    Tick();
    Entity* go = world.FindByTag("Enemy");
    ASSERT_NE(go, nullptr);
    auto* e = go->Get<Enemy>();
    EXPECT_TRUE(go->IsPooled());
    EXPECT_EQ(e->target.Get(), hero);
    EXPECT_EQ(e->_Warrior.Get(), war);
    EXPECT_EQ(e->gm.Get(), gm);
    EXPECT_FLOAT_EQ(e->luck, 0.07f);
    EXPECT_FALSE(e->canDropChestGold);
    EXPECT_EQ(go->transform.Position().z, 0.0f) << "moved to depth 0, x and y kept";
    EXPECT_EQ(go->transform.Position().xy(), (Vec2{3, 4}));
}

TEST_F(BurstTest, SwitchedOffPointsGiveWayToThoseStillOn) {
    auto* d = Jungle(4, 1);
    d->StartTimeSpawn = 100;
    // Point 0 alone stays on, so each of the four enemies must stand exactly there. This also
    // relies on the plain kind not moving after it appears.
    for (int i = 1; i < 4; ++i)
        d->spawnpoints[static_cast<size_t>(i)]->Activate(false);
    const std::vector<Arrival> got = Watch(1);
    ASSERT_EQ(got.size(), 4u) << "still one enemy per listed point";
    std::vector<Entity*> found;
    world.FindAllByTag("Enemy", found);
    for (Entity* go : found)
        EXPECT_EQ(go->transform.Position().xy(), d->spawnpoints[0]->transform.Position().xy());
}

TEST_F(BurstTest, PooledEnemiesAreReusedOnceTheCrowdTurnsOver) {
    auto* d = Jungle(8, 1, 16);
    Watch(5);
    // The first 5 s fill the crowd and so fix how many copies are needed. Each round then returns
    // the whole crowd and lets new bursts fill it again, which must not raise this number.
    const size_t made = world.pool().CreatedCount();
    for (int round = 0; round < 5; ++round) {
        std::vector<Entity*> found;
        world.FindAllByTag("Enemy", found);
        for (Entity* go : found)
            world.pool().Return(go);
        Watch(world.time().time + 3);
    }
    EXPECT_EQ(world.pool().CreatedCount(), made) << "no new copies while returned ones wait";
    EXPECT_GT(d->tally.bursts, 5);
}

} // namespace
} // namespace spawn_test
