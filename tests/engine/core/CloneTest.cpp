/*
 * Tests what a cloned object tree shares with its source. One test fills a behaviour with
 * references into and out of the tree and checks where the copy's references point. The other
 * clones a running object and checks that its current values come along while its scheduled calls
 * do not.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"

using namespace engine;

namespace {
// Holds each kind of member the clone has to handle: a plain value, references to an object and to
// a component, a reference meant to leave the tree, and a list.
struct Linker : Behaviour<Linker> {
    int value = 0;
    Ref<Entity> inside;
    Ref<Linker> insideComp;
    Ref<Entity> outside;
    std::vector<Ref<Entity>> list;
};
} // namespace

TEST(CloneTest, InternalReferencesRemapExternalOnesStay) {
    World world;
    Entity* external = world.CreateObject("External");
    Entity* root = world.CreateTemplate("Hero");
    Entity* child = world.CreateObject("Magnet", root);
    child->SetTag("Magnet");
    auto* rootLink = root->Add<Linker>();
    auto* childLink = child->Add<Linker>();
    rootLink->value = 42;
    rootLink->inside = child;
    rootLink->insideComp = childLink;
    rootLink->outside = external;
    // Mixes an inner and an outer target, so each element of the list must be judged by itself.
    rootLink->list = {child, external};
    // Points from child to parent, so remapping has to work upwards as well as down.
    childLink->inside = root;

    Entity* copy = world.Clone(root, {5, 0, 0}, Quat::Identity());
    auto* copyLink = copy->Get<Linker>();
    Entity* copyChild = &copy->transform.GetChild(0)->entity();

    EXPECT_EQ(copy->name, "Hero (copy)");
    EXPECT_EQ(copyChild->name, "Magnet");
    EXPECT_EQ(copyChild->Tag(), "Magnet");
    EXPECT_EQ(copyLink->value, 42);
    EXPECT_EQ(copyLink->inside.Get(), copyChild);
    EXPECT_EQ(copyLink->insideComp.Get(), copyChild->Get<Linker>());
    EXPECT_EQ(copyLink->outside.Get(), external);
    EXPECT_EQ(copyLink->list[0].Get(), copyChild);
    EXPECT_EQ(copyLink->list[1].Get(), external);
    EXPECT_EQ(copyChild->Get<Linker>()->inside.Get(), copy);
    EXPECT_EQ(rootLink->inside.Get(), child) << "the original is untouched";
    // The source is a template and inactive, yet its copy is live at once.
    EXPECT_TRUE(copy->IsActiveInTree());
    EXPECT_FALSE(root->IsActiveInTree());
}

TEST(CloneTest, CopyOfLiveObjectTakesCurrentStateButNoCalls) {
    World world;
    struct Counter : Behaviour<Counter> {
        int ticks = 0;
        void Update() override { ++ticks; }
    };
    Entity* live = world.CreateObject("Character");
    auto* c = live->Add<Counter>();
    c->Every([c] { c->ticks += 100; }, 1.0f, 1.0f);
    for (int i = 0; i < 3; ++i)
        world.Tick(0.1f);
    Entity* copy = world.Clone(live);
    EXPECT_EQ(copy->Get<Counter>()->ticks, 3);
    EXPECT_EQ(world.Find("Character"), live) << "the name lookup keeps finding the original";
    for (int i = 0; i < 12; ++i)
        world.Tick(0.1f);
    // 3 ticks copied from the original plus 12 updates of the copy's own make 15.
    EXPECT_EQ(copy->Get<Counter>()->ticks, 15) << "repeating calls are not copied";
}
