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
    c->SetTag("Enemy");
    a->SetTag("Enemy");
    b->SetTag("Enemy");
    std::vector<Entity*> out;
    world.FindAllByTag("Enemy", out);
    EXPECT_EQ(out, (std::vector<Entity*>{c, a, b}));
    a->Activate(false);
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
    leaf->Activate(false);
    EXPECT_EQ(root->FindInChildren<B>(), nullptr);
    EXPECT_EQ(root->FindInChildren<B>(true), b);
    EXPECT_EQ(mid->Get<A>(), nullptr);
}

TEST(SceneTest, LoadKeepsPersistentObjectsAndWakesAllBeforeAnyStart) {
    World world;
    Log().clear();
    struct Persist : Behaviour<Persist> {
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
    EXPECT_EQ(Log(), (std::vector<std::string>{"A.OnCreate", "A.OnActivate", "B.OnCreate", "B.OnActivate"}));
    world.Tick(0.1f);
    EXPECT_EQ(Log()[4], "A.Start");
    world.LoadScene(1);
    world.Tick(0.1f);
    EXPECT_EQ(world.Roots().size(), 3u) << "a reload replaces the scene's objects";
}
