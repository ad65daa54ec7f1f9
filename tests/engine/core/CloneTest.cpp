/*
 * Builds a small hierarchy, instantiates it and compares the copy with its source. References that
 * point inside the copied tree must lead to the matching parts of the copy, while those pointing
 * outside keep their target. The second test copies a running object and shows which of its state
 * goes along.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"

using namespace engine;

namespace {
// Holds one of each kind of field a copy has to deal with: a plain value, references to an object
// and to a component, and references inside a vector.
struct Linker : Behaviour<Linker> {
    int value = 0;
    Ref<GameObject> inside;
    Ref<Linker> insideComp;
    Ref<GameObject> outside;
    std::vector<Ref<GameObject>> list;
};
} // namespace

TEST(CloneTest, InternalReferencesRemapExternalOnesStay) {
    World world;
    GameObject* external = world.CreateObject("External");
    GameObject* root = world.CreateTemplate("Hero");
    GameObject* child = world.CreateObject("Magnet", root);
    child->SetTag("Magnet");
    auto* rootLink = root->AddComponent<Linker>();
    auto* childLink = child->AddComponent<Linker>();
    rootLink->value = 42;
    rootLink->inside = child;
    rootLink->insideComp = childLink;
    rootLink->outside = external;
    rootLink->list = {child, external};
    // The child points back up at the root, so the remapping has to cover the root itself and not
    // just its descendants.
    childLink->inside = root;

    GameObject* copy = world.Instantiate(root, {5, 0, 0}, Quat::Identity());
    auto* copyLink = copy->GetComponent<Linker>();
    GameObject* copyChild = &copy->transform.GetChild(0)->gameObject();

    EXPECT_EQ(copy->name, "Hero(Clone)");
    EXPECT_EQ(copyChild->name, "Magnet");
    EXPECT_EQ(copyChild->Tag(), "Magnet");
    EXPECT_EQ(copyLink->value, 42);
    EXPECT_EQ(copyLink->inside.Get(), copyChild);
    EXPECT_EQ(copyLink->insideComp.Get(), copyChild->GetComponent<Linker>());
    EXPECT_EQ(copyLink->outside.Get(), external);
    EXPECT_EQ(copyLink->list[0].Get(), copyChild);
    EXPECT_EQ(copyLink->list[1].Get(), external);
    EXPECT_EQ(copyChild->GetComponent<Linker>()->inside.Get(), copy);
    EXPECT_EQ(rootLink->inside.Get(), child) << "the original is untouched";
    EXPECT_TRUE(copy->ActiveInHierarchy());
    EXPECT_FALSE(root->ActiveInHierarchy());
}

TEST(CloneTest, CopyOfLiveObjectTakesCurrentStateButNoCalls) {
    World world;
    struct Counter : Behaviour<Counter> {
        int ticks = 0;
        void Update() override { ++ticks; }
    };
    GameObject* live = world.CreateObject("Character");
    auto* c = live->AddComponent<Counter>();
    c->InvokeRepeating([c] { c->ticks += 100; }, 1.0f, 1.0f);
    for (int i = 0; i < 3; ++i) world.Tick(0.1f);
    GameObject* copy = world.Instantiate(live);
    // The copy takes over the count of 3 from the live component instead of starting at 0; its own
    // 12 updates then bring it to 15.
    EXPECT_EQ(copy->GetComponent<Counter>()->ticks, 3);
    EXPECT_EQ(world.Find("Character"), live) << "the name lookup keeps finding the original";
    for (int i = 0; i < 12; ++i) world.Tick(0.1f);
    EXPECT_EQ(copy->GetComponent<Counter>()->ticks, 15) << "repeating calls are not copied";
}
