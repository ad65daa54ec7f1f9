/*
 * Covers how objects are found by tag, by name path and by component, and what a scene change
 * keeps or replaces. Most lookups pass over inactive objects, so the tests switch objects off and
 * on and ask again. The scene test registers two builder functions and follows the objects through
 * an immediate load, a load requested for the next Tick and a reload.
 */
#include <gtest/gtest.h>

#include "Recorder.h"

using namespace engine;
using testing_support::Log;
using testing_support::Recorder;

TEST(TagLookupTest, AllWithTagSkipsInactiveAndKeepsTagOrder) {
    World world;
    GameObject* a = world.CreateObject("a");
    GameObject* b = world.CreateObject("b");
    GameObject* c = world.CreateObject("c");
    // Tagged in a different order than created, so the result c, a, b can come just from the order
    // of tagging.
    c->SetTag("Enemy");
    a->SetTag("Enemy");
    b->SetTag("Enemy");
    std::vector<GameObject*> out;
    world.FindGameObjectsWithTag("Enemy", out);
    EXPECT_EQ(out, (std::vector<GameObject*>{c, a, b}));
    a->SetActive(false);
    c->SetTag("Die");
    // The vector still holds the three earlier results; getting b alone shows that the call
    // replaces its contents and does not append.
    world.FindGameObjectsWithTag("Enemy", out);
    EXPECT_EQ(out, (std::vector<GameObject*>{b}));
    EXPECT_EQ(world.FindWithTag("Die"), c);
    a->SetActive(true);
    world.FindGameObjectsWithTag("Enemy", out);
    EXPECT_EQ(out, (std::vector<GameObject*>{a, b})) << "reactivation keeps the tag's original place";
}

TEST(TagLookupTest, NamePathsFindOnlyActiveObjects) {
    World world;
    GameObject* system = world.CreateObject("System");
    GameObject* light = world.CreateObject("Light 2D", system);
    EXPECT_EQ(world.Find("System/Light 2D"), light);
    EXPECT_EQ(world.Find("System/Nope"), nullptr);
    light->SetActive(false);
    EXPECT_EQ(world.Find("System/Light 2D"), nullptr);
    EXPECT_EQ(system->transform.Find("Light 2D"), &light->transform) << "child lookup sees inactive children";
    GameObject* tmpl = world.CreateTemplate("System");
    (void)tmpl;
    // Now the template is the sole other object named System, so a match could come from nowhere
    // else.
    system->SetActive(false);
    EXPECT_EQ(world.Find("System"), nullptr) << "templates are never found";
}

TEST(TagLookupTest, ComponentLookupsSelfChildrenParents) {
    World world;
    struct A : Behaviour<A> {};
    struct B : Behaviour<B> {};
    GameObject* root = world.CreateObject("root");
    GameObject* mid = world.CreateObject("mid", root);
    GameObject* leaf = world.CreateObject("leaf", mid);
    auto* a = root->AddComponent<A>();
    auto* b = leaf->AddComponent<B>();
    EXPECT_EQ(leaf->GetComponentInParent<A>(), a);
    EXPECT_EQ(root->GetComponentInChildren<B>(), b);
    leaf->SetActive(false);
    // Inactive children are skipped by default, and passing true includes them.
    EXPECT_EQ(root->GetComponentInChildren<B>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<B>(true), b);
    EXPECT_EQ(mid->GetComponent<A>(), nullptr);
}

TEST(SceneTest, LoadKeepsPersistentObjectsAndWakesAllBeforeAnyStart) {
    World world;
    // This test has no fixture to clear the shared log for it.
    Log().clear();
    struct Persist : Behaviour<Persist> {
        // Called from Awake, so the object is marked as persistent while its scene is still being
        // built.
        void Awake() override { world().DontDestroyOnLoad(&gameObject()); }
    };
    world.RegisterScene(0, "Menu", [](World& w) {
        w.CreateObject("MenuManager")->AddComponent<Persist>();
        w.CreateObject("MenuOnly");
    });
    world.RegisterScene(1, "Run", [](World& w) {
        GameObject* a = w.CreateObject("A");
        a->AddComponent<Recorder>("A");
        GameObject* b = w.CreateObject("B");
        b->AddComponent<Recorder>("B");
    });
    world.LoadSceneNow(0);
    EXPECT_NE(world.Find("MenuOnly"), nullptr);
    // Unlike LoadSceneNow, this takes effect during the next Tick.
    world.LoadScene(1);
    world.Tick(0.1f);
    EXPECT_NE(world.Find("MenuManager"), nullptr);
    EXPECT_EQ(world.Find("MenuOnly"), nullptr);
    EXPECT_EQ(world.ActiveSceneIndex(), 1);
    // The new objects are awake but have no Start yet, so the switch comes after that frame's
    // Start and Update calls. Start follows in the next Tick, as entry 4 after the four wake-up
    // entries.
    EXPECT_EQ(Log(), (std::vector<std::string>{"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable"}));
    world.Tick(0.1f);
    EXPECT_EQ(Log()[4], "A.Start");
    world.LoadScene(1);
    world.Tick(0.1f);
    // The three are the persistent MenuManager and the new A and B. Without the replacement there
    // would be five.
    EXPECT_EQ(world.Roots().size(), 3u) << "a reload replaces the scene's objects";
}
