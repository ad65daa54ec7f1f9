/*
 * Pins down when and in what order components get their lifecycle calls, by comparing the shared
 * log that Recorder components write. Awake and OnEnable run at once when an active object gets
 * its component, while Start, Update and destruction wait for World::Tick. The last tests cover
 * when references go empty and how delayed destruction treats several deadlines.
 */
#include <gtest/gtest.h>

#include "Recorder.h"

using namespace engine;
using testing_support::Log;
using testing_support::MakeRecorded;
using testing_support::Recorder;
using Strings = std::vector<std::string>;

namespace {
constexpr float kFrame = 1.0f / 60.0f;

// The log is a static shared by all tests in the process, so it is cleared before each one; the
// world is new for every test.
class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { Log().clear(); }
    World world;
};
} // namespace

TEST_F(LifecycleTest, CreateActivateDeactivateDestroyOrderWithChildren) {
    GameObject* parent = MakeRecorded(world, "P");
    MakeRecorded(world, "C", parent);
    EXPECT_EQ(Log(), (Strings{"P.Awake", "P.OnEnable", "C.Awake", "C.OnEnable"}));

    Log().clear();
    world.Tick(kFrame);
    // Start runs on both objects before either gets its Update, so an Update can rely on finished
    // Starts.
    EXPECT_EQ(Log(), (Strings{"P.Start", "C.Start", "P.Update", "C.Update"}));

    Log().clear();
    parent->SetActive(false);
    EXPECT_EQ(Log(), (Strings{"P.OnDisable", "C.OnDisable"}));
    world.Tick(kFrame);
    EXPECT_EQ(Log().size(), 2u) << "inactive objects get no frame calls";

    Log().clear();
    parent->SetActive(true);
    world.Tick(kFrame);
    EXPECT_EQ(Log(), (Strings{"P.OnEnable", "C.OnEnable", "P.Update", "C.Update"})) << "Awake and Start run once";

    Log().clear();
    world.Destroy(parent);
    EXPECT_TRUE(Log().empty()) << "destruction waits for the end of the frame";
    world.Tick(kFrame);
    // The doomed objects still get this frame's Update. Disabling then goes from parent to child,
    // but OnDestroy from child to parent, so a child can still reach its parent.
    EXPECT_EQ(Log(), (Strings{"P.Update", "C.Update", "P.OnDisable", "C.OnDisable", "C.OnDestroy", "P.OnDestroy"}));
}

TEST_F(LifecycleTest, ChildInactiveSelfStaysAsleepUntilActivated) {
    GameObject* parent = MakeRecorded(world, "P");
    GameObject* child = world.CreateObject("C", parent);
    // Must come before AddComponent, which would otherwise wake the component at once.
    child->SetActive(false);
    child->AddComponent<Recorder>("C");
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_EQ(std::count(Log().begin(), Log().end(), "C.Awake"), 0);
    child->SetActive(true);
    EXPECT_EQ(Log().back(), "C.OnEnable");
}

TEST_F(LifecycleTest, ComponentDisabledBeforeFirstFrameGetsNoStartUntilEnabled) {
    GameObject* go = world.CreateObject("A");
    auto* r = go->AddComponent<Recorder>("A");
    // Awake has already run by now; just Start is held back until a frame finds the component
    // enabled.
    r->SetEnabled(false);
    world.Tick(kFrame);
    EXPECT_EQ(r->starts, 0);
    r->SetEnabled(true);
    world.Tick(kFrame);
    EXPECT_EQ(r->starts, 1);
}

TEST_F(LifecycleTest, ObjectCreatedDuringUpdateJoinsNextFrame) {
    struct Spawner : Behaviour<Spawner> {
        bool done = false;
        void Update() override {
            // Without the flag the second Tick would spawn another object and add its calls to the
            // log.
            if (done) return;
            done = true;
            MakeRecorded(world(), "New");
        }
    };
    world.CreateObject("S")->AddComponent<Spawner>();
    world.Tick(kFrame);
    EXPECT_EQ(Log(), (Strings{"New.Awake", "New.OnEnable"}));
    Log().clear();
    world.Tick(kFrame);
    EXPECT_EQ(Log(), (Strings{"New.Start", "New.Update"}));
}

TEST_F(LifecycleTest, RefReadsEmptyAfterDestruction) {
    GameObject* go = MakeRecorded(world, "A");
    Ref<GameObject> ref = go;
    Ref<Recorder> comp = go->GetComponent<Recorder>();
    world.Destroy(go);
    // Destroy merely marks the object, so the reference stays valid until the frame ends. After
    // the Tick the raw pointer go must not be used, but ref and comp can still be asked.
    EXPECT_TRUE(ref);
    world.Tick(kFrame);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(comp);
    EXPECT_EQ(ref.Get(), nullptr);
}

TEST_F(LifecycleTest, DelayedDestroyKeepsEarliestDeadline) {
    GameObject* go = MakeRecorded(world, "A");
    Ref<GameObject> ref = go;
    // The 0.5 s call shortens the first deadline and the 2 s call does not push it back. The
    // checks sit at 0.45 and 0.55 s because summed float frames may not hit 0.5 exactly.
    world.Destroy(go, 1.0f);
    world.Destroy(go, 0.5f);
    world.Destroy(go, 2.0f);
    for (int i = 0; i < 27; ++i) world.Tick(kFrame); // 0.45 s
    EXPECT_TRUE(ref);
    for (int i = 0; i < 6; ++i) world.Tick(kFrame); // 0.55 s
    EXPECT_FALSE(ref);
}
