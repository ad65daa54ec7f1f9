/*
 * Pins down when the events on an animator state fire and what may happen while they do. Each test
 * builds states and events on the fixture's controller, attaches an animator, steps the world in
 * 1/64 s frames and checks the operations logged as "Op@frame", so order and timing are tested
 * together. An expected frame is the event's time in seconds times 64, divided by the speeds in
 * force. The side-effect cases go further and let the receiver alter the object while its animator
 * is still advancing.
 */
#include "AnimatorFixture.h"

using namespace engine;
using anim_test::AnimatorFixture;
using anim_test::Receiver;
using Strings = std::vector<std::string>;

namespace {

struct EventCase {
    const char* name;
    float speed;
    float timeScale;
    int expectedFrame; // 0: never
};

// WithParamInterface adds only the parameter, because the fixture already derives from
// ::testing::Test and TestWithParam would bring in a second Test base.
class AnimatorEventTest : public AnimatorFixture, public ::testing::WithParamInterface<EventCase> {};

TEST_P(AnimatorEventTest, EventFiresOnceWhenPlaybackCrossesItsTime) {
    const EventCase& c = GetParam();
    ctrl->AddState("Swing", 1.0f);
    ctrl->AddEvent("Swing", 0.5f, "Hit");
    Animator* anim = Attach();
    anim->speed = c.speed;
    world.time().timeScale = c.timeScale;
    // 200 frames are 3.125 s, enough for the half-speed case to end at frame 128 and for a wrongly
    // repeated event to show up in the log.
    Run(200);
    if (c.expectedFrame == 0) {
        EXPECT_TRUE(log.empty());
        EXPECT_EQ(anim->NormalizedTime(), 0) << "frozen";
    } else {
        EXPECT_EQ(log, Strings{"Hit@" + std::to_string(c.expectedFrame)});
        EXPECT_EQ(anim->NormalizedTime(), 1) << "a one-shot state holds its end";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, AnimatorEventTest,
                         ::testing::Values(EventCase{"Speed1", 1, 1, 32}, EventCase{"Speed2", 2, 1, 16},
                                           EventCase{"SpeedHalf", 0.5f, 1, 64},
                                           EventCase{"TimeScale0", 1, 0, 0},
                                           EventCase{"TimeScale2", 1, 2, 16}, EventCase{"Speed0", 0, 1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimatorFixture, StateSpeedAndSpeedParameterMultiply) {
    ctrl->AddFloat("AttackSpeed", 0.5f);
    // The state's own speed 4 times the parameter's 0.5 plays at 2, so the event at 0.5 s is
    // reached after 0.25 s, on frame 16.
    ctrl->AddState("Swing", 1.0f, false, 4.0f);
    ctrl->SetSpeedParameter("Swing", "AttackSpeed");
    ctrl->AddEvent("Swing", 0.5f, "Hit");
    Attach();
    Run(40);
    EXPECT_EQ(log, Strings{"Hit@16"});
}

TEST_F(AnimatorFixture, LoopingStateFiresItsEventsEveryLoopEvenWhenOneFrameCrossesSeveral) {
    ctrl->AddState("Walk", 0.25f, true);
    ctrl->AddEvent("Walk", 0, "Step");
    // 0.125 s into a 0.25 s state is its middle, the same as a normalized 0.5. One loop takes 16
    // frames.
    ctrl->AddEventAtSeconds("Walk", 0.125f, "Mid");
    Animator* anim = Attach();
    Run(64);
    EXPECT_EQ(Count("Step"), 5u) << "on entry, then at the end of each of 4 loops";
    EXPECT_EQ(Count("Mid"), 4u);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "Step@1");
    // For a looping state the normalized time keeps counting whole loops instead of wrapping: 64
    // frames / 16 = 4.
    EXPECT_FLOAT_EQ(anim->NormalizedTime(), 4);

    log.clear();
    world.time().timeScale = 3;
    world.Tick(1.0f / 3.0f); // one frame, one second of game time
    // One second covers four loops of 0.25 s. The advance starts on a loop boundary whose Step has
    // already fired, so each loop gives Mid first and then the Step at its end, all on frame 65.
    EXPECT_EQ(log,
              (Strings{"Mid@65", "Step@65", "Mid@65", "Step@65", "Mid@65", "Step@65", "Mid@65", "Step@65"}));
}

TEST_F(AnimatorFixture, FirstComponentTakingTheOperationWins) {
    ctrl->AddState("Swing", 0.25f);
    ctrl->AddEvent("Swing", 0.5f, "Hit");
    std::vector<std::string> second, third;
    // The first receiver logs the operation but refuses it, so it is offered to the second. That
    // one has no handle and therefore accepts, which ends the search before the third. The event
    // at 0.125 s falls on frame 8.
    go->Add<Receiver>(&log)->handle = [](std::string_view) { return false; };
    go->Add<Receiver>(&second);
    go->Add<Receiver>(&third);
    go->Add<Animator>(ctrl);
    Run(20);
    EXPECT_EQ(log, Strings{"Hit@8"});
    EXPECT_EQ(second, Strings{"Hit@8"});
    EXPECT_TRUE(third.empty());
}

// What an event's operation may do to the animator's object, and what must follow.
struct SideEffectCase {
    const char* name;
    int effect; // 0 deactivate, 1 destroy, 2 swap controller, 3 play another state
};

class AnimatorSideEffectTest : public AnimatorFixture,
                               public ::testing::WithParamInterface<SideEffectCase> {};

TEST_P(AnimatorSideEffectTest, EventMayChangeTheObjectUnderTheAnimator) {
    ctrl->AddState("Explode", 0.5f);
    ctrl->AddState("Other", 1.0f);
    ctrl->AddEvent("Explode", 0.5f, "Act");
    // Shares its time with "Act" and comes second, so it would follow in the same advance unless
    // the effect of "Act" cuts that advance short.
    ctrl->AddEvent("Explode", 0.5f, "After");
    auto other = std::make_shared<AnimatorController>("Other");
    other->AddState("Calm", 1.0f);
    Animator* anim = Attach();
    // The destroy case frees the animator during the run, so its end is checked through a Ref and
    // not through the plain pointer.
    Ref<Animator> ref(anim);
    int effect = GetParam().effect;
    receiver->handle = [&](std::string_view op) {
        if (op != "Act") return true;
        if (effect == 0) go->Activate(false);
        if (effect == 1) world.Destroy(go);
        if (effect == 2) anim->SetController(other);
        if (effect == 3) anim->Play("Other");
        return true;
    };
    Run(40);
    EXPECT_EQ(Count("Act"), 1u);
    switch (effect) {
    case 0:
        EXPECT_EQ(Count("After"), 0u) << "the advance stops with the object";
        EXPECT_EQ(animators.Count(), 0u);
        break;
    case 1:
        EXPECT_FALSE(ref);
        EXPECT_EQ(animators.Count(), 0u);
        break;
    case 2:
        EXPECT_EQ(Count("After"), 0u);
        EXPECT_EQ(anim->CurrentStateName(), "Calm");
        break;
    case 3:
        EXPECT_EQ(Count("After"), 0u);
        EXPECT_EQ(anim->CurrentStateName(), "Other");
        // "Act" fires at 0.25 s, on frame 16, which leaves 24 of the 40 frames for the 1 s state.
        // The frame that calls Play adds no time of its own.
        EXPECT_EQ(anim->NormalizedTime(), 24 / 64.0f) << "playing since the event's frame";
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, AnimatorSideEffectTest,
                         ::testing::Values(SideEffectCase{"Deactivate", 0}, SideEffectCase{"Destroy", 1},
                                           SideEffectCase{"SwapController", 2}, SideEffectCase{"Play", 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimatorFixture, PlayWithATimeSkipsTheEventsBeforeIt) {
    ctrl->AddState("Idle", 1.0f, true);
    ctrl->AddState("Combo", 1.0f);
    ctrl->AddEvent("Combo", 0.25f, "First");
    ctrl->AddEvent("Combo", 0.75f, "Second");
    Animator* anim = Attach();
    Run(2);
    anim->Play("Combo", 0.5f);
    EXPECT_EQ(anim->NormalizedTime(), 0.5f);
    // From 0.5 there is 0.25 s left to "Second", which is 16 frames after the 2 already run, hence
    // frame 18. "First" at 0.25 lies behind the starting point.
    Run(40);
    EXPECT_EQ(log, Strings{"Second@18"});
}

} // namespace
