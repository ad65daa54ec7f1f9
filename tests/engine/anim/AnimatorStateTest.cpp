/*
 * Covers how an animator moves between states and what it runs while in one: conditions, triggers,
 * exit times, Play, tracks, controller swaps, cloning, deactivation and pooling. Most tests set
 * parameters on an attached animator, run a counted number of 1/64 s frames and then read the
 * current state, its normalized time or the log written by hooks and tracks. The frame counts rely
 * on one rule: a transition is taken at the start of an advance and the new state already plays in
 * that same frame. Tests clear the log to drop the entries of their own setup.
 */
#include "AnimatorFixture.h"

using namespace engine;
using anim_test::AnimatorFixture;
using anim_test::kFrame;
using Strings = std::vector<std::string>;

namespace {

// Offers one shared combat graph. Tests that need other states leave BuildCombat uncalled and fill
// the controller themselves.
class AnimatorStateTest : public AnimatorFixture {
  protected:
    // Idle -> Attack on the Attack trigger once Ready; Attack -> Idle at its end; any state -> Hurt on Hit.
    void BuildCombat(bool hurtMayRestart = false) {
        ctrl->AddTrigger("Attack");
        ctrl->AddTrigger("Hit");
        ctrl->AddBool("Ready", false);
        // The first state added is the one the animator starts in, so Idle has to stay ahead of
        // the others.
        ctrl->AddState("Idle", 1.0f, true);
        ctrl->AddState("Attack", 0.5f);
        ctrl->AddState("Hurt", 0.25f);
        // Both conditions must hold at once. A trigger that arrives before Ready therefore waits
        // and is not lost.
        ctrl->AddTransition("Idle", "Attack").WhenTrigger("Attack").WhenBool("Ready", true);
        ctrl->AddTransition("Attack", "Idle").ExitTime(1);
        ctrl->AddTransition("Hurt", "Idle").ExitTime(1);
        // With hurtMayRestart false, a Hit during Hurt cannot use this transition, so its trigger
        // stays set.
        ctrl->AddAnyStateTransition("Hurt").WhenTrigger("Hit").CanTransitionToSelf(hurtMayRestart);
        for (const char* s : {"Idle", "Attack", "Hurt"}) {
            std::string name = s;
            // Hooks run long after this loop, so each keeps its own copy of the name, while the
            // log is reached through the fixture.
            ctrl->SetOnEnter(name, [this, name](Entity&) { log.push_back("enter " + name); });
            ctrl->SetOnExit(name, [this, name](Entity&) { log.push_back("exit " + name); });
        }
    }
};

TEST_F(AnimatorStateTest, TriggersLatchUntilATransitionConsumesThem) {
    BuildCombat();
    Animator* anim = Attach();
    Run(1);
    anim->SetTrigger("Attack");
    Run(30);
    EXPECT_EQ(anim->CurrentStateName(), "Idle") << "not Ready yet";
    EXPECT_TRUE(anim->IsTriggerSet("Attack")) << "latched";

    anim->SetBool("Ready", true);
    Run(1);
    EXPECT_EQ(anim->CurrentStateName(), "Attack");
    EXPECT_FALSE(anim->IsTriggerSet("Attack")) << "consumed by the transition";
    // Attack lasts 32 frames, the first of them being the frame that took the transition. The 32nd
    // frame of this run is the one that returns to Idle, and one more is to spare.
    Run(33); // to the end of the attack and back
    EXPECT_EQ(anim->CurrentStateName(), "Idle");
    Run(10);
    EXPECT_EQ(anim->CurrentStateName(), "Idle") << "a consumed trigger does not fire again";
    EXPECT_EQ(log, (Strings{"enter Idle", "exit Idle", "enter Attack", "exit Attack", "enter Idle"}));

    // Ready is still true here, so only the reset keeps this trigger from starting another attack.
    anim->SetTrigger("Attack");
    anim->ResetTrigger("Attack");
    Run(5);
    EXPECT_EQ(anim->CurrentStateName(), "Idle");
}

TEST_F(AnimatorStateTest, ExitTimeWaitsForTheEndOfAOneShotState) {
    BuildCombat();
    Animator* anim = Attach();
    anim->SetBool("Ready", true);
    anim->SetTrigger("Attack");
    Run(1);
    ASSERT_EQ(anim->CurrentStateName(), "Attack");
    // 1 + 31 frames make 32, exactly the 0.5 s of Attack. Time has reached 1, but the exit is only
    // checked at the next advance, so one more frame is needed to leave.
    Run(31);
    EXPECT_EQ(anim->CurrentStateName(), "Attack");
    EXPECT_EQ(anim->NormalizedTime(), 1);
    Run(1);
    EXPECT_EQ(anim->CurrentStateName(), "Idle");
}

struct AnyStateCase {
    const char* name;
    bool mayRestart;
    // Hurt lasts 16 frames. Without a restart it has played 1 + 4 + 8 = 13 of them, or 0.8125.
    // With a restart it counts afresh from the second hit, giving 8 / 16 = 0.5. Both values stay
    // below 1, so the exit back to Idle cannot interfere.
    float expectNormalized; // Hurt's time 8 frames after the second hit
};

// Inherits BuildCombat and adds the parameter, so both rows run the same script on graphs that
// differ only in the self-transition flag.
class AnimatorAnyStateTest : public AnimatorStateTest, public ::testing::WithParamInterface<AnyStateCase> {};

TEST_P(AnimatorAnyStateTest, AnyStateTransitionLeavesWhateverPlaysAndSelfRestartIsOptIn) {
    BuildCombat(GetParam().mayRestart);
    Animator* anim = Attach();
    anim->SetBool("Ready", true);
    anim->SetTrigger("Attack");
    Run(4);
    ASSERT_EQ(anim->CurrentStateName(), "Attack");
    // Attack has only an exit-time transition to Idle, so any move to Hurt must come from the
    // any-state transition.
    anim->SetTrigger("Hit");
    Run(1);
    EXPECT_EQ(anim->CurrentStateName(), "Hurt") << "from a state without a transition of its own";
    Run(4);
    anim->SetTrigger("Hit");
    Run(8);
    EXPECT_EQ(anim->CurrentStateName(), "Hurt");
    EXPECT_FLOAT_EQ(anim->NormalizedTime(), GetParam().expectNormalized);
    EXPECT_EQ(anim->IsTriggerSet("Hit"), !GetParam().mayRestart) << "an unusable trigger stays latched";
}

INSTANTIATE_TEST_SUITE_P(Cases, AnimatorAnyStateTest,
                         ::testing::Values(AnyStateCase{"NoSelf", false, 13 * kFrame / 0.25f},
                                           AnyStateCase{"MayRestart", true, 8 * kFrame / 0.25f}),
                         [](const auto& info) { return std::string(info.param.name); });

// build puts conditions on the A to B transition and set then changes the live animator, so a row
// tests definition and runtime value together. Both are plain function pointers, which is why the
// lambdas in the table cannot capture anything.
struct ConditionCase {
    const char* name;
    void (*build)(AnimatorTransitionBuilder&&);
    void (*set)(Animator&);
    bool transitions;
};

class AnimatorConditionTest : public AnimatorFixture, public ::testing::WithParamInterface<ConditionCase> {};

TEST_P(AnimatorConditionTest, ConditionDecidesTheTransition) {
    ctrl->AddBool("Dead");
    ctrl->AddFloat("Speed", 0);
    // Phase starts at 1 and Speed at 0. Rows with an empty set function are judged on these
    // defaults.
    ctrl->AddInt("Phase", 1);
    ctrl->AddState("A", 1, true);
    ctrl->AddState("B", 1, true);
    GetParam().build(ctrl->AddTransition("A", "B"));
    Animator* anim = Attach();
    // Parameters are changed before the first frame, so the first check of the transition already
    // sees them.
    GetParam().set(*anim);
    Run(3);
    EXPECT_EQ(anim->IsInState("B"), GetParam().transitions);
}

// The rows include the edges: 0.1 is not greater than 0.1, one true condition out of two is not
// enough, and a float written to the bool "Dead" leaves it false.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnimatorConditionTest,
    ::testing::Values(
        ConditionCase{"BoolTrue", [](auto&& t) { t.WhenBool("Dead", true); },
                      [](Animator& a) { a.SetBool("Dead", true); }, true},
        ConditionCase{"BoolFalseHeld", [](auto&& t) { t.WhenBool("Dead", true); }, [](Animator&) {}, false},
        ConditionCase{"BoolNot", [](auto&& t) { t.WhenBool("Dead", false); }, [](Animator&) {}, true},
        ConditionCase{"FloatAbove", [](auto&& t) { t.WhenGreater("Speed", 0.1f); },
                      [](Animator& a) { a.SetFloat("Speed", 0.2f); }, true},
        ConditionCase{"FloatNotAbove", [](auto&& t) { t.WhenGreater("Speed", 0.1f); },
                      [](Animator& a) { a.SetFloat("Speed", 0.1f); }, false},
        ConditionCase{"FloatBelow", [](auto&& t) { t.WhenLess("Speed", 0.1f); }, [](Animator&) {}, true},
        ConditionCase{"IntEquals", [](auto&& t) { t.WhenEquals("Phase", 2); },
                      [](Animator& a) { a.SetInteger("Phase", 2); }, true},
        ConditionCase{"IntDiffers", [](auto&& t) { t.WhenEquals("Phase", 2); }, [](Animator&) {}, false},
        ConditionCase{"IntNotEqual", [](auto&& t) { t.WhenNotEqual("Phase", 2); }, [](Animator&) {}, true},
        ConditionCase{"AllMustHold", [](auto&& t) { t.WhenBool("Dead", true).WhenEquals("Phase", 2); },
                      [](Animator& a) { a.SetBool("Dead", true); }, false},
        ConditionCase{"WrongTypeIgnored", [](auto&& t) { t.WhenBool("Dead", true); },
                      [](Animator& a) { a.SetFloat("Dead", 1); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimatorStateTest, LoopingExitTimeBelowOneIsMetOncePerLoop) {
    ctrl->AddBool("Go");
    ctrl->AddState("Loop", 1, true);
    ctrl->AddState("Next", 1);
    // On a looping state an exit time below 1 counts only as the playback passes it. Having passed
    // it earlier in the loop does not satisfy the transition later on.
    ctrl->AddTransition("Loop", "Next").WhenBool("Go", true).ExitTime(0.5f);
    Animator* anim = Attach();
    Run(40); // past 0.5 of the first loop
    anim->SetBool("Go", true);
    // 40 + 55 = 95 frames, one short of frame 96, where the time reaches 1.5. Two more frames
    // cover that point and the advance that takes the transition.
    Run(55);
    EXPECT_EQ(anim->CurrentStateName(), "Loop") << "waits for the next loop's 0.5";
    Run(2);
    EXPECT_EQ(anim->CurrentStateName(), "Next");
}

TEST_F(AnimatorStateTest, PlayJumpsAtOnceAndUnknownNamesChangeNothing) {
    BuildCombat();
    Animator* anim = Attach();
    EXPECT_EQ(anim->CurrentStateName(), "Idle") << "the default state before the first frame";
    Run(3);
    // Removes the "enter Idle" of the first advance, so the log shows just what Play itself
    // causes.
    log.clear();
    anim->Play("Hurt");
    EXPECT_EQ(log, (Strings{"exit Idle", "enter Hurt"})) << "inside the call";
    EXPECT_EQ(anim->CurrentStateName(), "Hurt");
    // Five of Hurt's 16 frames give a nonzero time, without which the restart below would prove
    // nothing.
    Run(5);
    anim->Play("Hurt");
    EXPECT_EQ(anim->NormalizedTime(), 0) << "playing the current state restarts it";
    anim->Play("Nope");
    EXPECT_EQ(anim->CurrentStateName(), "Hurt");
}

TEST_F(AnimatorStateTest, TracksGetTheNormalizedTimeEveryFrame) {
    std::vector<float> fade, spin;
    ctrl->AddState("Fade", 0.5f);
    ctrl->AddState("Spin", 0.25f, true);
    ctrl->SetTrack("Fade", [&](Entity&, float t) { fade.push_back(t); });
    ctrl->SetTrack("Spin", [&](Entity& obj, float t) {
        spin.push_back(t);
        obj.transform.SetLocalEulerAngles({0, 0, 360 * t});
    });
    Animator* anim = Attach();
    Run(40);
    ASSERT_EQ(fade.size(), 40u);
    // Index i holds the time after i + 1 frames of a 32-frame state: fade[15] is 16 / 32 and
    // fade[31] is 32 / 32. The last 8 calls repeat 1.
    EXPECT_FLOAT_EQ(fade[15], 0.5f);
    EXPECT_EQ(fade[31], 1.0f);
    EXPECT_EQ(fade.back(), 1.0f) << "a one-shot state holds its end";

    anim->Play("Spin");
    Run(24);
    // Equal to the frames run since Play, so Play does not call the track itself.
    ASSERT_EQ(spin.size(), 24u);
    EXPECT_FLOAT_EQ(spin[7], 0.5f);
    // The track is given the position within the loop, unlike NormalizedTime(), which counts on.
    // After 16 frames 1.0 becomes 0, and after 20 frames 1.25 becomes 0.25.
    EXPECT_EQ(spin[15], 0.0f) << "wraps at each loop";
    EXPECT_FLOAT_EQ(spin[19], 0.25f);
    EXPECT_EQ(fade.size(), 40u) << "only the playing state's track runs";
}

// The picture track follows the state's track in the same advance, is left out while the world
// draws nothing (events and tracks still run), and does not run once the track has left the state.
TEST_F(AnimatorStateTest, PictureTracksFollowTheTrackAndStopWhileNothingDraws) {
    ctrl->AddState("Walk", 0.5f, true);
    ctrl->AddState("Die", 0.5f);
    ctrl->SetTrack("Walk", [&](Entity& obj, float) {
        log.push_back("track");
        // Lets the test make the track leave its own state in the middle of an advance, by tagging
        // the object later on.
        if (obj.HasTag("Die")) obj.Get<Animator>()->Play("Die");
    });
    ctrl->SetPictureTrack("Walk", [&](Entity&, float t) { log.push_back("picture " + std::to_string(t)); });
    Animator* anim = Attach();
    Run(2);
    // One frame of a 32-frame state is 1 / 32, which std::to_string prints with six decimals as
    // 0.031250.
    EXPECT_EQ(log, (Strings{"track", "picture 0.031250", "track", "picture 0.062500"}));

    log.clear();
    animators.SetDrawing(false);
    Run(2);
    EXPECT_EQ(log, (Strings{"track", "track"})) << "the track still runs";
    EXPECT_FLOAT_EQ(anim->NormalizedTime(), 4 * kFrame / 0.5f) << "time moves on as before";

    log.clear();
    animators.SetDrawing(true);
    // Drawing is on again at this point, so the missing picture can only come from the change of
    // state.
    anim->entity().SetTag("Die");
    Run(1);
    EXPECT_EQ(log, Strings{"track"}) << "the track left the state: its picture does not run";
    EXPECT_EQ(anim->CurrentStateName(), "Die");
}

TEST_F(AnimatorStateTest, SwappingTheControllerLeavesTheOldStateAndStartsTheNewDefault) {
    BuildCombat();
    auto boss = std::make_shared<AnimatorController>("Boss");
    // Both controllers define Ready with opposite defaults, which shows whether the value was
    // carried over or taken from the new controller.
    boss->AddBool("Ready", true);
    boss->AddState("Rage", 0.5f, true);
    boss->AddEvent("Rage", 0, "Roar");
    Animator* anim = Attach();
    anim->SetBool("Ready", false);
    Run(2);
    log.clear();
    anim->SetController(boss);
    // The old state's exit hook runs inside SetController. Rage has no hooks, so nothing else is
    // logged until frames run.
    EXPECT_EQ(log, Strings{"exit Idle"});
    EXPECT_EQ(anim->CurrentStateName(), "Rage");
    EXPECT_TRUE(anim->GetBool("Ready")) << "the new controller's defaults";
    // Rage loops every 32 frames, so 64 frames end two loops. Its event at time 0 also fires on
    // entry, which makes three.
    Run(64);
    EXPECT_EQ(Count("Roar"), 3u) << "entry, then two loop ends";
    EXPECT_EQ(anim->Controller(), boss);
}

TEST_F(AnimatorStateTest, CopiesShareTheControllerAndCopyParametersAndState) {
    BuildCombat();
    Animator* anim = Attach();
    anim->SetBool("Ready", true);
    anim->SetTrigger("Attack");
    Run(9);
    ASSERT_EQ(anim->CurrentStateName(), "Attack");
    Entity* copy = world.Clone(go);
    Animator* copied = copy->Get<Animator>();
    EXPECT_EQ(copied->Controller(), anim->Controller());
    EXPECT_EQ(copied->CurrentStateName(), "Attack");
    EXPECT_TRUE(copied->GetBool("Ready"));
    EXPECT_EQ(copied->NormalizedTime(), anim->NormalizedTime());
    EXPECT_EQ(animators.Count(), 2u) << "the copy registered itself";

    // Frozen while the original is removed. At normal speed the 9 frames already played plus 40
    // would run past Attack's 32 and return to Idle.
    copied->speed = 0;
    world.Destroy(go);
    Run(40);
    EXPECT_EQ(animators.Count(), 1u);
    EXPECT_EQ(copied->CurrentStateName(), "Attack") << "advances on its own, at its own speed";
}

TEST_F(AnimatorStateTest, DeactivationStartsOverUnlessTheStateIsKept) {
    BuildCombat();
    Animator* anim = Attach();
    anim->SetBool("Ready", true);
    anim->SetTrigger("Attack");
    Run(4);
    log.clear();
    go->Activate(false);
    // The exit hook runs during deactivation. The matching "enter Idle" appears only with the next
    // advance, although the name already reads Idle before it.
    EXPECT_EQ(log, Strings{"exit Attack"});
    go->Activate(true);
    EXPECT_EQ(anim->CurrentStateName(), "Idle");
    EXPECT_FALSE(anim->GetBool("Ready"));
    Run(1);
    EXPECT_EQ(log, (Strings{"exit Attack", "enter Idle"})) << "entered at the next advance";

    // From here on the object keeps both its state and its parameters through sleep, and the 5
    // frames run in between must not disturb them.
    anim->keepStateOnDeactivate = true;
    anim->Play("Hurt");
    anim->SetBool("Ready", true);
    go->Activate(false);
    Run(5);
    go->Activate(true);
    EXPECT_EQ(anim->CurrentStateName(), "Hurt");
    EXPECT_TRUE(anim->GetBool("Ready"));
}

TEST_F(AnimatorStateTest, PooledCopiesStartInTheDefaultStateEachLife) {
    BuildCombat();
    Entity* tmpl = world.CreateTemplate("Enemy");
    // Attach is not used, so the fixture's own object has no animator. The final count of 1 is
    // then the pooled object alone, with the template not counted.
    tmpl->Add<Animator>(ctrl);
    Entity* a = world.pool().Take(tmpl, {0, 0, 0});
    Animator* anim = a->Get<Animator>();
    Run(2);
    anim->Play("Hurt");
    world.pool().Return(a);
    Entity* b = world.pool().Take(tmpl, {1, 0, 0});
    // The pool hands back the same object, so the old Hurt state would still be visible if taking
    // it did not start it over.
    ASSERT_EQ(a, b);
    EXPECT_EQ(anim->CurrentStateName(), "Idle");
    EXPECT_EQ(animators.Count(), 1u);
}

} // namespace
