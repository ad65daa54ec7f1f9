/*
 * Steps a World in 0.1 s frames to check when timed calls and coroutine routines run, stop and
 * resume. Ticker holds the counters that they raise, and the fixture gives each test a fresh World
 * with one active object. Deactivating the object ends its routines for good, while repeating
 * calls go on until they are cancelled or the object is destroyed.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Recorder.h"

using namespace engine;

namespace {
constexpr float kFrame = 0.1f; // coarse frames keep the arithmetic readable

struct Ticker : Behaviour<Ticker> {
    int repeats = 0;
    int routineSteps = 0;
    // Borrowed from the test and null by default, so set it before Tagged gets past its wait.
    std::vector<std::string>* order = nullptr;
    Routine Steps(float wait) {
        for (;;) {
            ++routineSteps;
            co_await WaitSeconds{wait};
        }
    }
    Routine Tagged(std::string tag, float wait) {
        co_await WaitSeconds{wait};
        order->push_back(tag);
    }
};

class SchedulerTest : public ::testing::Test {
  protected:
    void Run(int frames) {
        for (int i = 0; i < frames; ++i)
            world.Tick(kFrame);
    }
    World world;
    // Members initialise in declaration order, so world must stay above go, and go above t.
    Entity* go = world.CreateObject("T");
    Ticker* t = go->Add<Ticker>();
};
} // namespace

TEST_F(SchedulerTest, RoutinesStopOnDeactivationWhileRepeatingCallsGoOn) {
    t->Every([this] { ++t->repeats; }, 0.0f, 0.2f);
    t->StartRoutine(t->Steps(0.2f));
    EXPECT_EQ(t->repeats, 1) << "a first delay of 0 calls at once";
    EXPECT_EQ(t->routineSteps, 1) << "a routine runs at once up to its first wait";
    Run(4);
    // Calls fall at 0, 0.2 and 0.4 s, which makes 3; the next four frames add 0.6 and 0.8 s, which
    // makes 5.
    EXPECT_EQ(t->repeats, 3);
    EXPECT_EQ(t->routineSteps, 3);
    go->Activate(false);
    Run(4);
    EXPECT_EQ(t->repeats, 5);
    EXPECT_EQ(t->routineSteps, 3);
    go->Activate(true);
    Run(4);
    EXPECT_EQ(t->routineSteps, 3) << "a stopped routine does not come back";
}

TEST_F(SchedulerTest, StartingRoutineOnInactiveObjectDoesNothing) {
    go->Activate(false);
    RoutineId id = t->StartRoutine(t->Steps(0.1f));
    EXPECT_EQ(t->routineSteps, 0);
    EXPECT_FALSE(world.scheduler().IsAlive(id));
}

TEST_F(SchedulerTest, TimeScaleFreezesAndSpeedsEverythingGameTimed) {
    struct Case {
        float scale;
        int frames;
        int expectedRepeats;
    };
    for (Case c : {Case{0.0f, 20, 0}, Case{1.0f, 10, 5}, Case{2.0f, 10, 10}}) {
        World w;
        auto* tick = w.CreateObject("T")->Add<Ticker>();
        tick->Every([tick] { ++tick->repeats; }, 0.2f, 0.2f);
        tick->StartRoutine(tick->Steps(0.2f));
        // Drops the step that StartRoutine ran at once, so both counters start level. At scale 2,
        // ten frames are 2 s of game time, or 10 waits of 0.2 s.
        tick->routineSteps = 0;
        w.time().timeScale = c.scale;
        for (int i = 0; i < c.frames; ++i)
            w.Tick(kFrame);
        EXPECT_EQ(tick->repeats, c.expectedRepeats) << "scale " << c.scale;
        EXPECT_EQ(tick->routineSteps, c.expectedRepeats) << "scale " << c.scale;
    }
}

TEST_F(SchedulerTest, EqualDeadlinesResumeInStartOrderSameFrame) {
    std::vector<std::string> order;
    t->order = &order;
    t->StartRoutine(t->Tagged("a", 0.25f));
    t->StartRoutine(t->Tagged("b", 0.25f));
    t->After([&] { order.push_back("c"); }, 0.25f);
    // Two frames reach 0.2 s, short of 0.25 s; the third reaches 0.3 s and releases all three
    // together.
    Run(2);
    EXPECT_TRUE(order.empty());
    Run(1);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(SchedulerTest, CancelAndDestroyEndCalls) {
    TimedId id = t->Every([this] { ++t->repeats; }, 0.1f, 0.1f);
    Run(2);
    t->CancelTimed(id);
    Run(3);
    EXPECT_EQ(t->repeats, 2);
    t->Every([this] { ++t->repeats; }, 0.1f, 0.1f);
    world.Destroy(go);
    Run(3);
    EXPECT_EQ(world.scheduler().LiveTimed(), 0u);
    EXPECT_EQ(world.scheduler().LiveRoutines(), 0u);
}

TEST_F(SchedulerTest, FrameAndRealTimeWaits) {
    struct Waiter : Behaviour<Waiter> {
        int frames = 0;
        bool realDone = false;
        Routine Frames() {
            for (;;) {
                ++frames;
                co_await WaitFrame{};
            }
        }
        Routine Real() {
            co_await WaitRealMs{300};
            realDone = true;
        }
    };
    auto* w = go->Add<Waiter>();
    world.time().timeScale = 0; // neither wait depends on game time
    w->StartRoutine(w->Frames());
    w->StartRoutine(w->Real());
    Run(2);
    // One count at the start and one for each of two frames make 3. Those frames are 200 ms of
    // unscaled time, below 300, and four frames pass it.
    EXPECT_EQ(w->frames, 3);
    EXPECT_FALSE(w->realDone);
    Run(2);
    EXPECT_TRUE(w->realDone);
}

// A repeating call runs from the scheduler's own table: it may cancel itself, or add enough calls to
// grow the table, and it keeps what it captured from one run to the next.
TEST_F(SchedulerTest, ARepeatingCallSurvivesWhatItDoesWhileRunning) {
    TimedId self{};
    // The id is known only when Every returns, so the lambda takes self by reference; its first
    // run comes 0.1 s later.
    self = t->Every(
        [this, &self] {
            if (++t->repeats == 3) t->CancelTimed(self);
        },
        0.1f, 0.1f);
    auto counter = std::make_shared<int>(0);
    int added = 0;
    t->Every(
        [this, counter, &added] {
            ++*counter;
            for (int i = 0; i < 64; ++i, ++added)
                t->After([] {}, 5.0f);
        },
        0.1f, 0.1f);
    Run(6);
    EXPECT_EQ(t->repeats, 3);
    EXPECT_EQ(*counter, 6);
    // The two owners are the local counter and the copy inside the stored callback.
    EXPECT_EQ(counter.use_count(), 2) << "the repeating call still holds its capture";
    EXPECT_EQ(added, 6 * 64);
}
