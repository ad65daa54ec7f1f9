/*
 * Drives sequences through a headless world and checks when their children start, finish and call
 * back. Tests build a timeline with Tweens, step it with Run in frames of 1/64 s, then compare
 * transforms, handles and the shared log. Times are mostly multiples of 1/64, so a time in seconds
 * times 64 gives the frame where an event is due. Nothing advances between ticks, so each check
 * sees the state the last frame left.
 */
#include "TweenFixture.h"

using namespace engine;
using tween_test::kFrame;
using tween_test::TweenFixture;
using Strings = std::vector<std::string>;

namespace {

class SequenceTest : public TweenFixture {
  protected:
    // A [0, .25] move, a callback at .25, B [.25, .5] joined by a scale [.25, .75], an interval to 1,
    // a callback at 1 and the sequence's own completion; a value inserted at 0 ends at .875.
    Sequence BuildTimeline() {
        // Logs a label with the frame it fired in, so one comparison of the log checks both order
        // and time. Only the pointer is captured, which is enough because the labels are string
        // literals.
        auto mark = [this](const char* what) {
            return [this, what] {
                log.push_back(what + std::string("@") + std::to_string(world.time().frameCount));
            };
        };
        // The joined scale ends at 0.75, later than B at 0.5, and the interval is added after the
        // later of the two. That is what puts cb2 and the end at 0.75 + 0.25 = 1.
        return Tweens::NewSequence()
            .Append(Tweens::Move(go, {1, 0, 0}, 0.25f).SetEase(Ease::Linear).OnComplete(mark("A")))
            .AppendCallback(mark("cb1"))
            .Append(Tweens::MoveBy(go, {0, 1, 0}, 0.25f).OnComplete(mark("B")))
            .Join(Tweens::Scale(go, 2.0f, 0.5f).OnComplete(mark("scale")))
            .AppendInterval(0.25f)
            .AppendCallback(mark("cb2"))
            .Insert(0, Tweens::To([this] { return value; }, [this](float v) { value = v; }, 1.0f, 0.875f)
                           .OnComplete(mark("long")))
            .OnComplete(mark("seq"));
    }
    float value = 0;
};

TEST_F(SequenceTest, AppendJoinAndCallbacksFireInTimelineOrderAtTheirTimes) {
    Sequence seq = BuildTimeline();
    EXPECT_EQ(seq.Duration(), 1.0f);
    Run(8);
    EXPECT_NEAR(X(), 0.5f, 1e-5f);
    EXPECT_EQ(go->transform.LocalScale(), Vec3::One()) << "the joined scale waits for B";
    Run(100);
    // Frames are times multiplied by 64: A at 0.25 gives 16, the long tween at 0.875 gives 56.
    // Events due in the same frame keep their timeline order, so A completes before cb1, and cb2
    // runs before the sequence's own completion.
    EXPECT_EQ(log, (Strings{"A@16", "cb1@16", "B@32", "scale@48", "long@56", "cb2@64", "seq@64"}));
    EXPECT_EQ(go->transform.Position(), Vec3(1, 1, 0)) << "B starts where A ended";
    EXPECT_EQ(go->transform.LocalScale(), Vec3(2, 2, 2));
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, OneFrameCrossingTheWholeTimelineKeepsItsOrderAndValues) {
    BuildTimeline();
    world.time().timeScale = 8; // one frame of 1/3 s real time covers more than the whole second
    world.Tick(1.0f / 3.0f);
    EXPECT_EQ(log, (Strings{"A@1", "cb1@1", "B@1", "scale@1", "long@1", "cb2@1", "seq@1"}));
    // B is relative, so (1, 1, 0) comes out only if A reached its end before B read its start,
    // even though both ran inside a single step.
    EXPECT_EQ(go->transform.Position(), Vec3(1, 1, 0));
    EXPECT_EQ(go->transform.LocalScale(), Vec3(2, 2, 2));
}

TEST_F(SequenceTest, InsertPlacesTweensAndCallbacksAtAbsoluteTimes) {
    // The inserts are deliberately not in time order, so the positions must come from the given
    // times and not from the order of the calls.
    Tweens::NewSequence()
        .Insert(0.5f, Tweens::Move(go, {1, 0, 0}, 0.25f).SetEase(Ease::Linear))
        .InsertCallback(0.125f, [this] { log.push_back("early@" + std::to_string(world.time().frameCount)); })
        .Insert(0.25f, Tweens::Scale(go, 3.0f, 0.0f));
    // The scale has no duration and is due at 0.25 s, frame 16: frame 15 must still show the old
    // scale and frame 16 the final one.
    Run(15);
    EXPECT_EQ(go->transform.LocalScale(), Vec3::One());
    Run(1);
    EXPECT_EQ(go->transform.LocalScale(), Vec3(3, 3, 3));
    Run(16);
    EXPECT_EQ(X(), 0) << "the move waits for 0.5 s";
    // Frame 40 is 0.625 s, which is 0.125 s into a linear move of 0.25 s, so x is halfway.
    Run(8);
    EXPECT_NEAR(X(), 0.5f, 1e-5f);
    EXPECT_EQ(log, Strings{"early@8"});
}

TEST_F(SequenceTest, RestartLoopsRewindChildrenAndRepeatCallbacks) {
    int ticks = 0, completed = 0;
    // One loop lasts 0.25 + 0.125 + 0.125 = 0.5 s, or 32 frames, with the callback due at frame 24
    // of each.
    Tweens::NewSequence()
        .Append(Tweens::Move(go, {1, 0, 0}, 0.25f).SetEase(Ease::Linear))
        .Append(Tweens::Move(go, {2, 0, 0}, 0.125f).SetEase(Ease::Linear))
        .AppendCallback([&] { ++ticks; })
        .AppendInterval(0.125f)
        .SetLoops(3)
        .OnComplete([&] { ++completed; });
    Run(24);
    EXPECT_EQ(X(), 2);
    EXPECT_EQ(ticks, 1);
    Run(8); // the instant the second loop starts
    // The second move started from x = 1 and the first from x = 0. Undoing the first one last
    // leaves 0; the opposite order would leave 1.
    EXPECT_EQ(X(), 0) << "rewound to the start values, later children first";
    Run(8);
    EXPECT_NEAR(X(), 0.5f, 1e-5f);
    Run(100);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(X(), 2);
}

TEST_F(SequenceTest, YoyoLoopsPlayBackwardsWithoutRefiringAndEndAtTheStartOnEvenCounts) {
    int ticks = 0;
    Tweens::NewSequence()
        .Append(Tweens::Move(go, {1, 0, 0}, 0.25f).SetEase(Ease::Linear))
        .Append(Tweens::Move(go, {1, 1, 0}, 0.25f).SetEase(Ease::Linear))
        .AppendCallback([&] { ++ticks; })
        .SetLoops(2, LoopType::Yoyo);
    Run(32);
    EXPECT_EQ(go->transform.Position(), Vec3(1, 1, 0));
    // Timeline time is now 0.5 - 0.375 = 0.125 s, so the second move is fully undone (y = 0) and
    // the first is half undone.
    Run(24); // 0.375 s back: in the first move's second half, going home
    EXPECT_NEAR(X(), 0.5f, 1e-5f);
    EXPECT_EQ(go->transform.Position().y, 0);
    Run(100);
    EXPECT_EQ(go->transform.Position(), Vec3(0, 0, 0));
    // The callback sits at the turning point and counts for the forward pass only.
    EXPECT_EQ(ticks, 1);
}

TEST_F(SequenceTest, ChildDyingWithItsObjectLeavesTheRestPlaying) {
    Entity* other = world.CreateObject("Other");
    Sequence seq = Tweens::NewSequence()
                       .Append(Tweens::Move(other, {5, 0, 0}, 0.25f))
                       .Join(Tweens::Move(go, {1, 0, 0}, 0.25f))
                       .AppendCallback([this] { log.push_back("after"); });
    Run(4);
    // Only the child that moves the destroyed object dies. Its joined sibling still reaches x = 1
    // and the callback after them still fires.
    world.Destroy(other);
    Run(40);
    EXPECT_EQ(X(), 1);
    EXPECT_EQ(log, Strings{"after"});

    Sequence linked =
        Tweens::NewSequence().AppendInterval(1).AppendCallback([this] { log.push_back("never"); });
    // A link ties the whole sequence to the object, unlike a child's target above: deactivating it
    // ends the timeline before the callback at 1 s.
    linked.SetLink(go);
    Run(4);
    go->Activate(false);
    Run(100);
    EXPECT_FALSE(linked.IsActive());
    EXPECT_EQ(log, Strings{"after"});
}

TEST_F(SequenceTest, CallbackMayKillItsSequenceOrDestroyTheObjects) {
    Sequence seq;
    // Declared first and assigned afterwards because the callback captures the handle by reference
    // and must find the finished sequence in it when it runs during the first tick.
    seq = Tweens::NewSequence()
              .AppendCallback([&] {
                  log.push_back("first");
                  seq.Kill(true); // completing from inside only kills
                  world.Destroy(go);
              })
              .AppendCallback([this] { log.push_back("second"); })
              .Append(Tweens::Move(go, {1, 0, 0}, 0.5f))
              .OnComplete([this] { log.push_back("done"); });
    Run(40);
    // Both callbacks are due at time 0, so the kill has to stop the second within the same step.
    // OnComplete stays silent as well, despite the true passed to Kill.
    EXPECT_EQ(log, Strings{"first"});
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(SequenceTest, MovementStartedLaterStopsTheSequencesMove) {
    Tween inner = Tweens::Move(go, {10, 0, 0}, 1);
    Tweens::NewSequence().Append(inner).AppendCallback([this] { log.push_back("end"); });
    Run(8);
    // This move replaces the inner one as soon as it starts, but the sequence still counts the
    // full second of its child before logging the end.
    Tweens::Move(go, {0, 3, 0}, 0.25f);
    Run(100);
    EXPECT_FALSE(inner.IsActive());
    EXPECT_EQ(go->transform.Position(), Vec3(0, 3, 0));
    EXPECT_EQ(log, Strings{"end"}) << "the sequence's own timeline plays on";
}

TEST_F(SequenceTest, NestedSequencesAndEmptySequences) {
    Sequence inner = Tweens::NewSequence()
                         .Append(Tweens::Move(go, {1, 0, 0}, 0.25f))
                         .AppendCallback([this] { log.push_back("inner"); })
                         .SetLoops(2);
    // The inner sequence fills 2 x 0.25 s of the outer timeline, so both of its loops must log
    // before the outer callback at frame 32.
    Tweens::NewSequence().Append(inner).AppendCallback([this] { log.push_back("outer"); });
    int empty = 0;
    Tweens::NewSequence().OnComplete([&] { ++empty; });
    Run(1);
    EXPECT_EQ(empty, 1) << "an empty sequence completes at its first step";
    Run(40);
    EXPECT_EQ(log, (Strings{"inner", "inner", "outer"}));
}

} // namespace
