/*
 * Fixes the order of the calls a component receives through its life and the moments at which
 * objects join and leave the frame. The tests build small trees, step the world and compare the
 * shared Log() entry by entry. Creation and activation are answered at once, Start waits for the
 * next frame, and destruction is completed at a frame's end. Later tests cover the harder cases:
 * an object that removes itself while being created, and one destroyed halfway through a frame.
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

class LifecycleTest : public ::testing::Test {
  protected:
    // Log() is shared by the tests while the world is new for each, so entries of an earlier test
    // have to be dropped first.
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
    // Start runs for the whole tree before the first Update, so no Update sees a partner that has
    // not started.
    EXPECT_EQ(Log(), (Strings{"P.Start", "C.Start", "P.Update", "C.Update"}));

    Log().clear();
    parent->Activate(false);
    EXPECT_EQ(Log(), (Strings{"P.OnDeactivate", "C.OnDeactivate"}));
    world.Tick(kFrame);
    EXPECT_EQ(Log().size(), 2u) << "inactive objects get no frame calls";

    Log().clear();
    parent->Activate(true);
    world.Tick(kFrame);
    EXPECT_EQ(Log(), (Strings{"P.OnActivate", "C.OnActivate", "P.Update", "C.Update"}))
        << "OnCreate and Start run once";

    Log().clear();
    world.Destroy(parent);
    EXPECT_TRUE(Log().empty()) << "destruction waits for the end of the frame";
    world.Tick(kFrame);
    // Destroyed between frames, the tree still gets the updates of the coming frame. Deactivation
    // then goes from parent to child and OnDestroy from child to parent, so a parent outlives its
    // children.
    EXPECT_EQ(Log(), (Strings{"P.Update", "C.Update", "P.OnDeactivate", "C.OnDeactivate", "C.OnDestroy",
                              "P.OnDestroy"}));
}

TEST_F(LifecycleTest, ChildInactiveSelfStaysAsleepUntilActivated) {
    Entity* parent = MakeRecorded(world, "P");
    Entity* child = world.CreateObject("C", parent);
    // The child is put to sleep before it gets its component, which holds back OnCreate until the
    // child is first active. Waking the parent does not change the child's own flag.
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
            // Limits the spawner to one object, so the second frame's log holds only that object's
            // first calls.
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
    // Neither the call order nor the last call decides: 0.5 s shortens the first deadline and 2 s
    // does not extend it. The checks at 27 / 60 = 0.45 s and 33 / 60 = 0.55 s lie on both sides,
    // away from rounding at the deadline itself.
    world.Destroy(go, 1.0f);
    world.Destroy(go, 0.5f);
    world.Destroy(go, 2.0f);
    for (int i = 0; i < 27; ++i)
        world.Tick(kFrame); // 0.45 s
    EXPECT_TRUE(ref);
    for (int i = 0; i < 6; ++i)
        world.Tick(kFrame); // 0.55 s
    EXPECT_FALSE(ref);
}

namespace {
// A single-instance service: a second copy removes its own object at creation.
struct Single : Behaviour<Single> {
    static inline Ref<Single> instance;
    std::string label;
    void OnCreate() override {
        Log().push_back(label + ".OnCreate");
        // A live holder other than this one means that this copy is surplus. It returns before
        // claiming the instance, so the reference keeps naming the first.
        if (Single* live = instance.Get(); live && live != this) {
            world().Destroy(&entity());
            return;
        }
        instance = this;
        // Keeps the first service alive when the scene loads again, so that the second copy finds
        // it.
        world().KeepAcrossScenes(&entity());
    }
    void OnActivate() override { Log().push_back(label + ".OnActivate"); }
    void Start() override { Log().push_back(label + ".Start"); }
    void Update() override { Log().push_back(label + ".Update"); }
    void AfterFrame() override { Log().push_back(label + ".AfterFrame"); }
    void OnDeactivate() override { Log().push_back(label + ".OnDeactivate"); }
};

// The dot is part of the comparison, so "second" does not pick up entries of "secondPartner" or
// "secondChild".
Strings EntriesOf(const std::string& label) {
    Strings out;
    for (const std::string& e : Log())
        if (e.compare(0, label.size() + 1, label + ".") == 0) out.push_back(e);
    return out;
}
} // namespace

// Loaded again from inside a frame (a menu coming back) or between frames (start-up), the scene's
// second copy runs its creation call and nothing else, nor does anything on its object.
TEST_F(LifecycleTest, SecondInstanceRemovingItselfAtCreationRunsNothingElse) {
    for (const bool fromInsideAFrame : {true, false}) {
        SCOPED_TRACE(fromInsideAFrame ? "loaded inside a frame" : "loaded between frames");
        World w;
        // The static reference outlives each pass's world, so it is emptied before a new one is
        // filled.
        Single::instance = {};
        int builds = 0;
        w.RegisterScene(0, "Menu", [&builds](World& sw) {
            const std::string label = builds++ == 0 ? "first" : "second";
            Entity* go = sw.CreateObject("Service");
            // The label is set after Add returns, yet OnCreate logs it. The expected
            // "second.OnCreate" thus depends on a scene's creation calls running after its builder
            // has set the label.
            go->Add<Single>()->label = label;
            go->Add<Recorder>(label + "Partner");
            MakeRecorded(sw, label + "Child", go);
        });
        w.LoadSceneNow(0);
        w.Tick(kFrame);
        // Drops the first service's start-up and, in the second pass, all that the first pass
        // logged.
        Log().clear();
        if (fromInsideAFrame) {
            // This load is carried out within the following Tick, while LoadSceneNow in the other
            // branch builds the scene during the call.
            w.LoadScene(0);
            w.Tick(kFrame);
        } else {
            w.LoadSceneNow(0);
        }
        for (int i = 0; i < 3; ++i)
            w.Tick(kFrame);
        EXPECT_EQ(EntriesOf("second"), (Strings{"second.OnCreate"}));
        EXPECT_TRUE(EntriesOf("secondPartner").empty());
        EXPECT_TRUE(EntriesOf("secondChild").empty());
        EXPECT_EQ(EntriesOf("first").back(), "first.AfterFrame") << "the live instance carries on";
        int services = 0;
        for (Entity* root : w.Roots())
            services += root->name == "Service";
        EXPECT_EQ(services, 1);
        w.DestroyAllObjects();
    }
}

// Destroyed by an earlier component of the frame, an object (and its children and a component
// removed alone) hears no later frame, timed or routine call of that frame, only its goodbyes.
TEST_F(LifecycleTest, ObjectDestroyedDuringAFrameGetsNoLaterCallInIt) {
    struct Busy : Behaviour<Busy> {
        explicit Busy(std::string l) : label(std::move(l)) {}
        std::string label;
        void Start() override { Log().push_back(label + ".Start"); }
        void Update() override { Log().push_back(label + ".Update"); }
        void AfterFrame() override { Log().push_back(label + ".AfterFrame"); }
        void OnDeactivate() override { Log().push_back(label + ".OnDeactivate"); }
        void OnDestroy() override { Log().push_back(label + ".OnDestroy"); }
    };
    // Created first, so its Update comes before those of the objects it destroys. The two
    // references are filled only after the first frame, which lets everyone start.
    struct Killer : Behaviour<Killer> {
        Ref<Entity> victim;
        Ref<Component> removed;
        void Update() override {
            world().Destroy(victim.Get());
            world().Destroy(removed.Get());
        }
    };
    auto* killer = world.CreateObject("K")->Add<Killer>();
    Entity* victim = world.CreateObject("V");
    auto* busy = victim->Add<Busy>("V");
    // An interval of 1 ms is far shorter than a frame, so the call is due in the frame under test
    // and its absence means something.
    busy->Every([] { Log().push_back("V.Every"); }, 0.001f, 0.001f);
    // The lambda captures nothing because the closure is gone after this statement while the
    // coroutine lives on, and captured values would go with it.
    busy->StartRoutine([]() -> Routine {
        for (;;) {
            co_await WaitFrame{};
            Log().push_back("V.Routine");
        }
    }());
    world.CreateObject("C", victim)->Add<Busy>("C");
    Entity* survivor = world.CreateObject("S");
    survivor->Add<Recorder>("S");
    // Sits beside a Recorder on an object that survives, to show that removing one component
    // leaves its neighbour running.
    Component* removed = survivor->Add<Busy>("R");
    world.Tick(kFrame); // everyone starts
    Log().clear();
    killer->victim = victim;
    killer->removed = removed;
    world.Tick(kFrame);
    // S still updates. The single component says goodbye ahead of the destroyed object, although
    // the object was destroyed first, and V's tree then follows the usual order.
    EXPECT_EQ(Log(), (Strings{"S.Update", "R.OnDeactivate", "R.OnDestroy", "V.OnDeactivate", "C.OnDeactivate",
                              "C.OnDestroy", "V.OnDestroy"}));
}
