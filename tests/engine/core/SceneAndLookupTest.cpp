/*
 * Checks how a World finds objects and swaps scenes. Lookups by tag, path and component are tried
 * against active, inactive and template objects. Scene builders run at once through LoadSceneNow,
 * while a LoadScene request has taken effect by the end of the next Tick. The load order is read
 * from the shared Log, so that test clears it first.
 */
#include <functional>
#include <gtest/gtest.h>

#include "Recorder.h"

using namespace engine;
using testing_support::Log;
using testing_support::Recorder;

TEST(TagLookupTest, AllWithTagSkipsInactiveAndKeepsTagOrder) {
    World world;
    Entity* a = world.CreateObject("a");
    Entity* b = world.CreateObject("b");
    Entity* c = world.CreateObject("c");
    // Tags are set in the order c, a, b, unlike the creation order, so the result shows that the
    // list follows tagging.
    c->SetTag("Enemy");
    a->SetTag("Enemy");
    b->SetTag("Enemy");
    std::vector<Entity*> out;
    world.FindAllByTag("Enemy", out);
    EXPECT_EQ(out, (std::vector<Entity*>{c, a, b}));
    a->Activate(false);
    // Retagging takes c out of the Enemy list, and a is skipped while inactive, which leaves b.
    // The result also shows that FindAllByTag replaces what out held before.
    c->SetTag("Die");
    world.FindAllByTag("Enemy", out);
    EXPECT_EQ(out, (std::vector<Entity*>{b}));
    EXPECT_EQ(world.FindByTag("Die"), c);
    a->Activate(true);
    world.FindAllByTag("Enemy", out);
    EXPECT_EQ(out, (std::vector<Entity*>{a, b})) << "reactivation keeps the tag's original place";
}

TEST(TagLookupTest, NamePathsFindOnlyActiveObjects) {
    World world;
    Entity* system = world.CreateObject("System");
    Entity* light = world.CreateObject("Light 2D", system);
    EXPECT_EQ(world.Find("System/Light 2D"), light);
    EXPECT_EQ(world.Find("System/Nope"), nullptr);
    light->Activate(false);
    EXPECT_EQ(world.Find("System/Light 2D"), nullptr);
    EXPECT_EQ(system->transform.Find("Light 2D"), &light->transform) << "child lookup sees inactive children";
    Entity* tmpl = world.CreateTemplate("System");
    (void)tmpl;
    // With the live System switched off, the template of the same name is the one candidate left,
    // so a null result shows that it is skipped.
    system->Activate(false);
    EXPECT_EQ(world.Find("System"), nullptr) << "templates are never found";
}

TEST(TagLookupTest, ComponentLookupsSelfChildrenParents) {
    World world;
    struct A : Behaviour<A> {};
    struct B : Behaviour<B> {};
    Entity* root = world.CreateObject("root");
    Entity* mid = world.CreateObject("mid", root);
    Entity* leaf = world.CreateObject("leaf", mid);
    auto* a = root->Add<A>();
    auto* b = leaf->Add<B>();
    EXPECT_EQ(leaf->FindInParents<A>(), a);
    EXPECT_EQ(root->FindInChildren<B>(), b);
    // Switching leaf off hides its B from the plain search, and passing true brings it back. Get
    // looks at the object alone: mid has no A although its parent does.
    leaf->Activate(false);
    EXPECT_EQ(root->FindInChildren<B>(), nullptr);
    EXPECT_EQ(root->FindInChildren<B>(true), b);
    EXPECT_EQ(mid->Get<A>(), nullptr);
}

TEST(SceneTest, LoadKeepsPersistentObjectsAndWakesAllBeforeAnyStart) {
    World world;
    Log().clear();
    struct Persist : Behaviour<Persist> {
        // Marking itself during creation means the object is already kept when scene 1 replaces
        // scene 0.
        void OnCreate() override { world().KeepAcrossScenes(&entity()); }
    };
    world.RegisterScene(0, "Menu", [](World& w) {
        w.CreateObject("MenuManager")->Add<Persist>();
        w.CreateObject("MenuOnly");
    });
    world.RegisterScene(1, "Run", [](World& w) {
        Entity* a = w.CreateObject("A");
        a->Add<Recorder>("A");
        Entity* b = w.CreateObject("B");
        b->Add<Recorder>("B");
    });
    world.LoadSceneNow(0);
    EXPECT_NE(world.Find("MenuOnly"), nullptr);
    world.LoadScene(1);
    world.Tick(0.1f);
    EXPECT_NE(world.Find("MenuManager"), nullptr);
    EXPECT_EQ(world.Find("MenuOnly"), nullptr);
    EXPECT_EQ(world.ActiveSceneIndex(), 1);
    // Both objects are created and activated in the loading Tick, A completely before B, and no
    // Start has run yet. That makes A.Start the fifth entry, index 4, after the next Tick.
    EXPECT_EQ(Log(), (std::vector<std::string>{"A.OnCreate", "A.OnActivate", "B.OnCreate", "B.OnActivate"}));
    world.Tick(0.1f);
    EXPECT_EQ(Log()[4], "A.Start");
    world.LoadScene(1);
    world.Tick(0.1f);
    // The kept MenuManager plus a new A and B make 3; if the old pair had stayed, there would be
    // 5.
    EXPECT_EQ(world.Roots().size(), 3u) << "a reload replaces the scene's objects";
}

// Content code wires partners while it builds a scene, and creation calls look partners up while
// the build wakes: both must see what the build already made, and only what will be active.
TEST(SceneTest, LookupsDuringABuildFindWhatTheBuildMade) {
    World world;
    // Holds the results of one round of lookups, so that the same checks can run on what the
    // builder saw and what OnCreate saw.
    struct Seen {
        Entity* byName = nullptr;
        Entity* byPath = nullptr;
        Entity* byTag = nullptr;
        size_t allTagged = 0;
        Entity* hiddenByName = nullptr;
        Entity* hiddenChild = nullptr;
        Recorder* inChildren = nullptr;
    };
    Seen inBuilder, inCreate;
    auto look = [](World& w, Seen& seen) {
        seen.byName = w.Find("Later");
        seen.byPath = w.Find("Later/Child");
        seen.byTag = w.FindByTag("Marked");
        std::vector<Entity*> all;
        w.FindAllByTag("Marked", all);
        seen.allTagged = all.size();
        seen.hiddenByName = w.Find("Hidden");
        seen.hiddenChild = w.Find("Later/Off");
        seen.inChildren = seen.byName ? seen.byName->FindInChildren<Recorder>() : nullptr;
    };
    struct LooksAtCreation : Behaviour<LooksAtCreation> {
        // Assigned after Add has returned, so it relies on the build holding OnCreate back;
        // calling an empty std::function throws.
        std::function<void()> look;
        void OnCreate() override { look(); }
    };
    world.RegisterScene(0, "Run", [&](World& w) {
        // The first root looks at its creation, which the build runs before it wakes "Later".
        w.CreateObject("First")->Add<LooksAtCreation>()->look = [&] { look(w, inCreate); };
        Entity* later = w.CreateObject("Later");
        later->SetTag("Marked");
        Entity* child = w.CreateObject("Child", later);
        child->SetTag("Marked");
        child->Add<Recorder>("child");
        w.CreateObject("Off", later)->Activate(false);
        w.CreateObject("Hidden")->Activate(false);
        look(w, inBuilder);
    });
    world.LoadSceneNow(0);
    Entity* later = world.Find("Later");
    ASSERT_NE(later, nullptr);
    for (const Seen* seen : {&inBuilder, &inCreate}) {
        const char* when = seen == &inBuilder ? "in the builder" : "in a creation call";
        EXPECT_EQ(seen->byName, later) << when;
        EXPECT_EQ(seen->byPath, world.Find("Later/Child")) << when;
        EXPECT_NE(seen->byPath, nullptr) << when;
        // Later and its child both carry the tag, and the one tagged first is returned.
        EXPECT_EQ(seen->byTag, later) << when;
        EXPECT_EQ(seen->allTagged, 2u) << when;
        EXPECT_EQ(seen->inChildren, world.Find("Later/Child")->Get<Recorder>()) << when;
        EXPECT_EQ(seen->hiddenByName, nullptr) << when << ": switched-off objects stay unfound";
        EXPECT_EQ(seen->hiddenChild, nullptr) << when;
    }
    world.CreateObject("Off again")->Activate(false);
    EXPECT_EQ(world.Find("Off again"), nullptr) << "after the build, only active objects are found";
}
