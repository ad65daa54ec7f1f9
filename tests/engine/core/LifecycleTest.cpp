#include <gtest/gtest.h>

#include "Recorder.h"

using namespace engine;
using testing_support::Log;
using testing_support::MakeRecorded;
using testing_support::Recorder;
using Strings = std::vector<std::string>;

namespace {
constexpr float kFrame = 1.0f / 60.0f;

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { Log().clear(); }
    World world;
};
} // namespace

TEST_F(LifecycleTest, CreateActivateDeactivateDestroyOrderWithChildren) {
    Entity* parent = MakeRecorded(world, "P");
    MakeRecorded(world, "C", parent);
    EXPECT_EQ(Log(), (Strings{"P.OnCreate", "P.OnActivate", "C.OnCreate", "C.OnActivate"}));

    Log().clear();
    world.Tick(kFrame);
    EXPECT_EQ(Log(), (Strings{"P.Start", "C.Start", "P.Update", "C.Update"}));

    Log().clear();
    parent->Activate(false);
    EXPECT_EQ(Log(), (Strings{"P.OnDeactivate", "C.OnDeactivate"}));
    world.Tick(kFrame);
    EXPECT_EQ(Log().size(), 2u) << "inactive objects get no frame calls";

    Log().clear();
    parent->Activate(true);
    world.Tick(kFrame);
    EXPECT_EQ(Log(), (Strings{"P.OnActivate", "C.OnActivate", "P.Update", "C.Update"})) << "OnCreate and Start run once";

    Log().clear();
    world.Destroy(parent);
    EXPECT_TRUE(Log().empty()) << "destruction waits for the end of the frame";
    world.Tick(kFrame);
    EXPECT_EQ(Log(), (Strings{"P.Update", "C.Update", "P.OnDeactivate", "C.OnDeactivate", "C.OnDestroy", "P.OnDestroy"}));
}

TEST_F(LifecycleTest, ChildInactiveSelfStaysAsleepUntilActivated) {
    Entity* parent = MakeRecorded(world, "P");
    Entity* child = world.CreateObject("C", parent);
    child->Activate(false);
    child->Add<Recorder>("C");
    parent->Activate(false);
    parent->Activate(true);
    EXPECT_EQ(std::count(Log().begin(), Log().end(), "C.OnCreate"), 0);
    child->Activate(true);
    EXPECT_EQ(Log().back(), "C.OnActivate");
}

TEST_F(LifecycleTest, ComponentDisabledBeforeFirstFrameGetsNoStartUntilEnabled) {
    Entity* go = world.CreateObject("A");
    auto* r = go->Add<Recorder>("A");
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
            if (done) return;
            done = true;
            MakeRecorded(world(), "New");
        }
    };
    world.CreateObject("S")->Add<Spawner>();
    world.Tick(kFrame);
    EXPECT_EQ(Log(), (Strings{"New.OnCreate", "New.OnActivate"}));
    Log().clear();
    world.Tick(kFrame);
    EXPECT_EQ(Log(), (Strings{"New.Start", "New.Update"}));
}

TEST_F(LifecycleTest, RefReadsEmptyAfterDestruction) {
    Entity* go = MakeRecorded(world, "A");
    Ref<Entity> ref = go;
    Ref<Recorder> comp = go->Get<Recorder>();
    world.Destroy(go);
    EXPECT_TRUE(ref);
    world.Tick(kFrame);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(comp);
    EXPECT_EQ(ref.Get(), nullptr);
}

TEST_F(LifecycleTest, DelayedDestroyKeepsEarliestDeadline) {
    Entity* go = MakeRecorded(world, "A");
    Ref<Entity> ref = go;
    world.Destroy(go, 1.0f);
    world.Destroy(go, 0.5f);
    world.Destroy(go, 2.0f);
    for (int i = 0; i < 27; ++i) world.Tick(kFrame); // 0.45 s
    EXPECT_TRUE(ref);
    for (int i = 0; i < 6; ++i) world.Tick(kFrame); // 0.55 s
    EXPECT_FALSE(ref);
}
