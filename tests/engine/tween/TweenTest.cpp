/*
 * Checks single tweens: easing curves, moves, jumps, punches, value tweens, loops, and how they
 * end by completion, kill, replacement or loss of their object. Most tests start tweens on the
 * fixture's object, step the world by a chosen number of 1/64 s frames and read back the transform
 * and completion counts. Final values are mostly compared exactly, because a tween has to land on
 * its target, while values on the way get a small tolerance. The object death and loop tests run
 * one body over a table of cases.
 */
#include <cmath>

#include "TweenFixture.h"
#include "engine/tween/Ease.h"

using namespace engine;
using tween_test::kFrame;
using tween_test::TweenFixture;

namespace {

TEST(EaseTest, EveryCurveStartsAtZeroAndLandsExactlyOnOne) {
    // The loop ends at OutBounce, so an ease placed after it in the enum is tested only if this
    // bound moves too.
    for (int e = 0; e <= static_cast<int>(Ease::OutBounce); ++e) {
        Ease ease = static_cast<Ease>(e);
        EXPECT_EQ(EaseValue(ease, 0), 0.0f) << e;
        EXPECT_EQ(EaseValue(ease, 1), 1.0f) << e;
        EXPECT_EQ(EaseValue(ease, 1.5f), 1.0f) << "clamped " << e;
    }
    // Values at the middle tell curves apart that share both end points: InQuad gives 0.5 squared
    // = 0.25, OutQuad 1 - 0.25 = 0.75 and OutCubic 1 - 0.125 = 0.875.
    struct Mid {
        Ease ease;
        float atHalf;
    };
    for (Mid m : {Mid{Ease::Linear, 0.5f}, Mid{Ease::InQuad, 0.25f}, Mid{Ease::OutQuad, 0.75f},
                  Mid{Ease::InOutQuad, 0.5f}, Mid{Ease::InOutSine, 0.5f}, Mid{Ease::OutCubic, 0.875f}})
        EXPECT_NEAR(EaseValue(m.ease, 0.5f), m.atHalf, 1e-6f) << static_cast<int>(m.ease);
    float peak = 0;
    for (int i = 1; i < 100; ++i)
        peak = std::max(peak, EaseValue(Ease::OutBack, i / 100.0f));
    EXPECT_GT(peak, 1.05f) << "OutBack overshoots";
}

TEST_F(TweenFixture, MoveDefaultsToOutQuadAndLandsExactlyOnceAtTheEnd) {
    int completed = 0;
    Tween t = Tweens::Move(go, {0.3f, -0.7f, 0}, 0.5f).OnComplete([&] { ++completed; });
    Run(16); // a quarter of a second: half the time, three quarters of the way
    EXPECT_NEAR(X(), 0.3f * 0.75f, 1e-5f);
    EXPECT_TRUE(t.IsActive());
    // Frame 31 of 32 must not complete yet; the single frame after it does, which pins the
    // completion to exactly 0.5 s.
    Run(15);
    EXPECT_EQ(completed, 0);
    Run(1);
    EXPECT_EQ(go->transform.Position(), Vec3(0.3f, -0.7f, 0)) << "exactly on target";
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(t.IsActive());
    Run(10);
    EXPECT_EQ(completed, 1);
    t.SetEase(Ease::Linear).Kill(); // a dead handle is harmless
}

TEST_F(TweenFixture, DelayedMoveStartsFromWhereTheObjectIsWhenTheDelayEnds) {
    Tweens::Move(go, {2, 0, 0}, 0.5f).SetEase(Ease::Linear).SetDelay(0.25f);
    Run(8);
    // Moves the object during the delay. From x = 1 the halfway point to 2 is 1.5, whereas a start
    // remembered at creation, x = 0, would give 1.
    go->transform.SetPosition({1, 0, 0});
    Run(8);
    EXPECT_FLOAT_EQ(X(), 1) << "still waiting";
    Run(16);
    EXPECT_NEAR(X(), 1.5f, 1e-5f) << "halfway from where it was at the start";
}

TEST_F(TweenFixture, MoveByIsRelativeToThePositionAtStart) {
    go->transform.SetPosition({1, 1, 0});
    Tweens::MoveBy(go, {2, -1, 0}, 0.25f);
    Run(16);
    EXPECT_EQ(go->transform.Position(), Vec3(3, 0, 0));
}

TEST_F(TweenFixture, ZeroDurationPlacesAndCompletesInTheFirstStep) {
    int completed = 0;
    // Even without a duration the tween is applied by a step, so one frame has to run before the
    // object is in place.
    Tweens::Move(go, {5, 5, 0}, 0).OnComplete([&] { ++completed; });
    Tweens::Scale(go, 3.0f, 0);
    Run(1);
    EXPECT_EQ(go->transform.Position(), Vec3(5, 5, 0));
    EXPECT_EQ(go->transform.LocalScale(), Vec3(3, 3, 3));
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenFixture, NothingMovesAtTimeScaleZeroAndScaleTwoPlaysTwiceAsFast) {
    float value = 0;
    Tweens::Move(go, {1, 0, 0}, 1).SetEase(Ease::Linear);
    Tweens::PunchScale(go, {1, 1, 0}, 1);
    Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1).SetEase(Ease::Linear);
    // The jump inside this sequence is not counted on its own, which is why the active count below
    // is 4 although five tweens were made.
    Tweens::NewSequence().AppendInterval(0.1f).Append(
        Tweens::Jump(world.CreateObject("J"), {1, 0, 0}, 1, 1, 1));
    world.time().timeScale = 0;
    Run(200);
    EXPECT_EQ(go->transform.Position(), Vec3(0, 0, 0));
    EXPECT_EQ(go->transform.LocalScale(), Vec3::One());
    EXPECT_EQ(value, 0);
    EXPECT_EQ(tweens.ActiveCount(), 4u);

    world.time().timeScale = 2;
    // 16 frames are 0.25 s of real time and 0.5 s of scaled time, half of each one-second linear
    // tween.
    Run(16);
    EXPECT_NEAR(X(), 0.5f, 1e-5f);
    EXPECT_NEAR(value, 0.5f, 1e-5f);
}

TEST_F(TweenFixture, IgnoringTimeScalePlaysWhilePaused) {
    Tweens::Move(go, {1, 0, 0}, 0.5f).SetIgnoreTimeScale();
    world.time().timeScale = 0;
    // These 32 frames are the full 0.5 s in unscaled time, so the move finishes while the game
    // clock stands still.
    Run(32);
    EXPECT_EQ(X(), 1);
}

TEST_F(TweenFixture, TheMostRecentlyStartedMovementDecides) {
    int firstDone = 0;
    Tween first = Tweens::Move(go, {10, 0, 0}, 1).OnComplete([&] { ++firstDone; });
    Tween delayed = Tweens::Move(go, {0, 4, 0}, 0.5f).SetDelay(0.25f);
    Run(8);
    EXPECT_TRUE(first.IsActive()) << "a delayed move replaces nothing until it starts";
    float xWhenReplaced = 0;
    // Frame 16 is where the 0.25 s delay ends. The delayed move starts there and takes over, and
    // the first one dies without its completion call.
    Run(8);
    xWhenReplaced = X();
    EXPECT_FALSE(first.IsActive());
    Run(64);
    EXPECT_EQ(firstDone, 0);
    // The target is absolute on both axes, so the new move also takes back the x distance the
    // first one had covered.
    EXPECT_EQ(go->transform.Position(), Vec3(0, 4, 0));
    EXPECT_GT(xWhenReplaced, 0);

    Tween move = Tweens::Move(go, {0, 0, 0}, 1);
    Run(4);
    Tweens::Jump(go, {3, 0, 0}, 1, 1, 0.25f);
    Run(20);
    EXPECT_FALSE(move.IsActive()) << "a jump is a movement too";
    EXPECT_EQ(go->transform.Position(), Vec3(3, 0, 0));
}

// A tween dies when its object goes away and does not come back with it.
struct DeathCase {
    const char* name;
    // A plain function pointer, so the lambdas in the case table cannot capture; they get all they
    // need as arguments.
    void (*kill)(World&, Entity* mover, Entity* parent);
};

// Joins the tween fixture with the parameter interface so that TEST_P bodies can use both the
// world and GetParam().
class TweenDeathTest : public TweenFixture, public ::testing::WithParamInterface<DeathCase> {};

TEST_P(TweenDeathTest, TweenDiesWithItsObject) {
    Entity* parent = world.CreateObject("Parent");
    go->transform.SetParent(&parent->transform);
    int completed = 0;
    Tween t = Tweens::Move(go, {4, 0, 0}, 0.5f).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
    Run(8);
    // Taken before the kill because the raw pointer must not be used once the object is destroyed.
    // The reference then tests false, and the reactivation part is skipped for that case.
    Ref<Entity> mover(go);
    float before = X();
    GetParam().kill(world, go, parent);
    Run(1);
    EXPECT_FALSE(t.IsActive());
    if (mover) {
        // Both are activated so that one body serves both deactivation cases. The 64 frames that
        // follow exceed the tween's whole 0.5 s, so a tween that resumed would have moved the
        // object away from its old position.
        mover->Activate(true);
        parent->Activate(true);
        Run(64);
        EXPECT_EQ(mover->transform.Position().x, before) << "does not resume on reactivation";
    }
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

// The generator turns each case name into the test name suffix, so names must be unique and made
// of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, TweenDeathTest,
    ::testing::Values(DeathCase{"Deactivated", [](World&, Entity* m, Entity*) { m->Activate(false); }},
                      DeathCase{"ParentDeactivated", [](World&, Entity*, Entity* p) { p->Activate(false); }},
                      DeathCase{"Destroyed", [](World& w, Entity* m, Entity*) { w.Destroy(m); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenFixture, OneJumpPeaksAtMidTimeAndLandsExactlyOnTarget) {
    go->transform.SetPosition({0, 1, 0});
    Tweens::Jump(go, {4, 1, 0}, 2, 1, 1);
    float peak = -1;
    int peakFrame = 0;
    // Ticks by hand instead of using Run to sample every frame. The strict comparison keeps the
    // first frame that reaches the highest point.
    for (int f = 1; f <= 64; ++f) {
        world.Tick(kFrame);
        if (go->transform.Position().y > peak) {
            peak = go->transform.Position().y;
            peakFrame = f;
        }
    }
    // The jump height adds to the ground line: from y = 1 with height 2 the top is 3, reached at
    // frame 32 of 64.
    EXPECT_NEAR(peak, 3, 1e-4f);
    EXPECT_EQ(peakFrame, 32);
    EXPECT_EQ(go->transform.Position(), Vec3(4, 1, 0));
}

TEST_F(TweenFixture, TwoJumpsTouchDownAtMidTime) {
    Tweens::Jump(go, {2, 0, 0}, 1, 2, 1).SetEase(Ease::Linear);
    // Two jumps share one second, so each takes 32 frames: frame 16 is the top of the first and
    // frame 32 the landing between them, halfway to the target.
    Run(16);
    EXPECT_NEAR(go->transform.Position().y, 1, 1e-4f);
    Run(16);
    EXPECT_NEAR(go->transform.Position().y, 0, 1e-4f);
    EXPECT_NEAR(X(), 1, 1e-4f);
    Run(32);
    EXPECT_EQ(go->transform.Position(), Vec3(2, 0, 0));
}

TEST_F(TweenFixture, PunchScaleSwingsAndReturnsExactlyToItsStart) {
    // A rest scale other than one shows that the punch returns to what it found and not to a
    // default.
    const Vec3 rest{2, 1.5f, 1};
    go->transform.SetLocalScale(rest);
    Tweens::PunchScale(go, {0.5f, 0.5f, 0}, 0.5f, 6, 0);
    float maxDev = 0, minDev = 0;
    // Stops one frame short of the 32 the punch lasts, so the swing is measured without the final
    // step, which must restore the rest scale exactly.
    for (int f = 0; f < 31; ++f) {
        world.Tick(kFrame);
        float dev = go->transform.LocalScale().x - rest.x;
        maxDev = std::max(maxDev, dev);
        minDev = std::min(minDev, dev);
    }
    EXPECT_GT(maxDev, 0.2f);
    EXPECT_LE(maxDev, 0.5f);
    EXPECT_GE(minDev, 0) << "elasticity 0 never swings below the rest scale";
    Run(1);
    EXPECT_EQ(go->transform.LocalScale(), rest);
}

TEST_F(TweenFixture, OverlappingPunchesNeverDriftTheScale) {
    go->transform.SetLocalScale({1, 1, 1});
    Tween first = Tweens::PunchScale(go, {0.4f, 0.4f, 0}, 0.5f);
    Run(3); // mid-swing
    ASSERT_NE(go->transform.LocalScale(), Vec3::One());
    // Starts while the first punch has the scale off its rest value. Taking that value as the new
    // rest would leave the object at the wrong size, so the end must be exactly one again.
    Tweens::PunchScale(go, {0.4f, 0.4f, 0}, 0.5f);
    Run(40);
    EXPECT_FALSE(first.IsActive());
    EXPECT_EQ(go->transform.LocalScale(), Vec3::One());
}

struct LoopCase {
    const char* name;
    int loops;
    LoopType type;
    // Times count from the start of the tween, not of a loop. They have to ascend, since the test
    // runs only the difference to the previous one, and be multiples of 1/64 so that the
    // conversion to frames loses nothing.
    float at[3];     // seconds, loop length 0.25
    float expect[3]; // x
    float final;     // after it ends
};

class TweenLoopTest : public TweenFixture, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoopTest, LoopsPlayTheirCountAndEndWhereTheyShould) {
    const LoopCase& c = GetParam();
    int completed = 0;
    Tweens::Move(go, {1, 0, 0}, 0.25f).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnComplete([&] {
        ++completed;
    });
    int frame = 0;
    for (int i = 0; i < 3; ++i) {
        int target = static_cast<int>(c.at[i] * 64);
        Run(target - frame);
        frame = target;
        EXPECT_NEAR(X(), c.expect[i], 1e-5f) << "at " << c.at[i];
    }
    // Every case lasts at most 0.75 s, so another 64 frames are sure to pass the end.
    Run(64);
    EXPECT_EQ(X(), c.final);
    EXPECT_EQ(completed, 1);
}

// Worked out from the 0.25 s loop: Restart3 at 0.6875 is 0.1875 into its third loop, so x is 0.75.
// Yoyo2 at 0.4375 is 0.1875 into the way back, so x is 0.25. An even yoyo count ends at the start,
// an odd one at the target.
INSTANTIATE_TEST_SUITE_P(
    Cases, TweenLoopTest,
    ::testing::Values(
        LoopCase{"Restart3", 3, LoopType::Restart, {0.125f, 0.375f, 0.6875f}, {0.5f, 0.5f, 0.75f}, 1},
        LoopCase{"Yoyo2", 2, LoopType::Yoyo, {0.125f, 0.25f, 0.4375f}, {0.5f, 1, 0.25f}, 0},
        LoopCase{"Yoyo3", 3, LoopType::Yoyo, {0.3125f, 0.5f, 0.5625f}, {0.75f, 0, 0.25f}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenFixture, InfiniteYoyoKeepsGoingUntilKilled) {
    Tween t = Tweens::Move(go, {1, 0, 0}, 0.25f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    // Endless loops have no total length, which is reported as -1.
    EXPECT_EQ(t.Duration(), -1);
    // There and back takes 32 frames, so 640 frames are 20 full rounds and the other 8 lead
    // halfway out again.
    Run(64 * 10 + 8);
    EXPECT_TRUE(t.IsActive());
    EXPECT_NEAR(X(), 0.5f, 1e-4f);
    t.Kill();
    Run(8);
    EXPECT_NEAR(X(), 0.5f, 1e-4f);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenFixture, KillStopsSilentlyAndKillCompleteJumpsToTheEnd) {
    int done = 0;
    Tween a = Tweens::Move(go, {1, 0, 0}, 1).OnComplete([&] { ++done; });
    Run(4);
    a.Kill();
    Run(4);
    EXPECT_EQ(done, 0);
    EXPECT_LT(X(), 1);

    Tween b = Tweens::Scale(go, 2.0f, 1).OnComplete([&] { ++done; });
    Run(4);
    // Takes effect within the call: the end scale and the completion are checked with no frame run
    // in between.
    b.Kill(true);
    EXPECT_EQ(go->transform.LocalScale(), Vec3(2, 2, 2));
    EXPECT_EQ(done, 1);
    // Returns the number of tweens it killed, and both were already gone.
    EXPECT_EQ(Tweens::Kill(go), 0);
}

TEST_F(TweenFixture, ValueTweensFollowTheirLinkedObject) {
    Color tint = Color::White();
    Entity* sprite = world.CreateObject("Sprite");
    Tweens::To([&] { return tint; }, [&](Color c) { tint = c; }, Color{1, 1, 1, 0}, 0.5f)
        .SetEase(Ease::Linear)
        .SetLink(sprite);
    // The tween writes to a local variable and has no object of its own, so the link is what ties
    // its life to the sprite. Halfway through, alpha has gone from 1 to 0.5.
    Run(16);
    EXPECT_NEAR(tint.a, 0.5f, 1e-5f);
    world.Destroy(sprite);
    Run(1); // it goes at the end of this frame
    // Read only after the frame that removes the sprite, so a last write during that frame does
    // not count as a failure.
    float last = tint.a;
    Run(32);
    EXPECT_EQ(tint.a, last) << "no writes into a destroyed object";

    Vec3 v;
    Tweens::To([&] { return v; }, [&](Vec3 x) { v = x; }, Vec3{0, 2, 0}, 0.25f);
    Run(16);
    EXPECT_EQ(v, Vec3(0, 2, 0));
}

TEST_F(TweenFixture, OnCompleteMayChainTheNextTween) {
    Tweens::Move(go, {1, 0, 0}, 0.25f).OnComplete([&] {
        // Starting a tween and creating and destroying an object here all change the world while
        // the tween step is still running.
        Tweens::Move(go, {1, 1, 0}, 0.25f).OnComplete([&] { log.push_back("second"); });
        world.Destroy(world.CreateObject("Spark"));
    });
    Run(16);
    EXPECT_EQ(X(), 1);
    // The finished move is gone and the new one is already counted, yet it takes its first step in
    // the next frame, so it needs a full 16 more.
    EXPECT_EQ(tweens.ActiveCount(), 1u) << "joins at the next step";
    Run(16);
    EXPECT_EQ(go->transform.Position(), Vec3(1, 1, 0));
    EXPECT_EQ(log, std::vector<std::string>{"second"});
}

TEST_F(TweenFixture, ThrowingCallbackIsContained) {
    Tweens::Move(go, {1, 0, 0}, 0.1f).OnComplete([] { throw std::runtime_error("boom"); });
    // Has the same length as the move, so both end in the same step, at frame 7 (0.1 s is 6.4
    // frames). The exception must neither leave the tick nor keep this one from finishing.
    Tweens::Scale(go, 2.0f, 0.1f);
    EXPECT_NO_THROW(Run(16));
    EXPECT_EQ(go->transform.LocalScale(), Vec3(2, 2, 2));
}

} // namespace
