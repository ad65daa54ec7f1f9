#include <gtest/gtest.h>

#include "Recorder.h"

using namespace engine;
using testing_support::Log;
using testing_support::Recorder;

namespace {
constexpr float kFrame = 0.1f;

class PoolTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Log().clear();
        tmpl = world.CreateTemplate("Bullet");
        tmpl->Add<Recorder>("B");
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i)
            world.Tick(kFrame);
    }
    World world;
    Entity* tmpl = nullptr;
};
} // namespace

TEST_F(PoolTest, TemplatesNeverWakeAndTakeRunsEnableInsideWithPoseSet) {
    EXPECT_TRUE(Log().empty());
    struct PoseReader : Behaviour<PoseReader> {
        Vec3 seen;
        void OnCreate() override { seen = transform().Position(); }
    };
    tmpl->Add<PoseReader>();
    Entity* a = world.pool().Take(tmpl, {3, 4, 0}, Quat::Identity());
    EXPECT_EQ(Log(), (std::vector<std::string>{"B.OnCreate", "B.OnActivate"}));
    EXPECT_EQ(a->Get<PoseReader>()->seen, Vec3(3, 4, 0));
    EXPECT_EQ(a->name, "Bullet (copy)");
    EXPECT_EQ(world.FindTemplate("Bullet"), tmpl);
    EXPECT_EQ(world.FindTemplate("Bullet (copy)"), nullptr);
}

TEST_F(PoolTest, ReuseResetsPerLifeStateAndStartsOncePerInstance) {
    Entity* a = world.pool().Take(tmpl, {});
    a->Get<Recorder>()->perLife = 7;
    Run(1);
    world.pool().Return(a);
    Entity* b = world.pool().Take(tmpl, {1, 0, 0});
    EXPECT_EQ(a, b) << "a free copy is reused";
    EXPECT_EQ(b->Get<Recorder>()->perLife, 0);
    Run(2);
    EXPECT_EQ(b->Get<Recorder>()->starts, 1);
    EXPECT_EQ(world.pool().CreatedCount(), 1u);
}

TEST_F(PoolTest, DelayedReturnEarliestWinsAndReturnClearsPendingOfThatLife) {
    Entity* a = world.pool().Take(tmpl, {});
    world.pool().Return(a, 0.5f);
    world.pool().Return(a, 0.25f);
    world.pool().Return(a, 0.9f);
    Run(2);
    EXPECT_TRUE(a->IsSelfActive());
    Run(1);
    EXPECT_FALSE(a->IsSelfActive()) << "returned at the earliest deadline";

    Entity* b = world.pool().Take(tmpl, {});
    ASSERT_EQ(a, b);
    world.pool().Return(b, 0.3f);
    world.pool().Return(b); // now: the 0.3 s deadline belongs to a finished life
    b = world.pool().Take(tmpl, {});
    Run(5);
    EXPECT_TRUE(b->IsSelfActive()) << "a stale deadline must not cut the next life short";
}

TEST_F(PoolTest, ReturningForeignObjectDestroysItAtEndOfFrame) {
    Entity* plain = world.Clone(tmpl);
    Ref<Entity> ref = plain;
    world.pool().Return(plain, 10.0f);
    EXPECT_TRUE(ref);
    Run(1);
    EXPECT_FALSE(ref);
}

TEST_F(PoolTest, DestroyedCopyIsForgottenAndReplaced) {
    Entity* a = world.pool().Take(tmpl, {});
    world.pool().Return(a);
    world.Destroy(a);
    Run(1);
    Entity* b = world.pool().Take(tmpl, {});
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->IsActiveInTree());
    EXPECT_EQ(world.pool().CreatedCount(), 2u);
}

TEST_F(PoolTest, TakeDetachesFromPreviousParent) {
    Entity* holder = world.CreateObject("Holder");
    holder->transform.SetPosition({10, 0, 0});
    Entity* a = world.pool().Take(tmpl, {});
    a->transform.SetParent(&holder->transform);
    world.pool().Return(a);
    Entity* b = world.pool().Take(tmpl, {1, 2, 0});
    ASSERT_EQ(a, b);
    EXPECT_EQ(b->transform.Parent(), nullptr);
    EXPECT_EQ(b->transform.Position(), Vec3(1, 2, 0));
}

// A slash asks for its end when it starts and goes back early on a hit: the copy taken next must
// live its own life, whatever the earlier life had asked for.
TEST_F(PoolTest, ATakenCopyInheritsNoDestructionFromAnEarlierLife) {
    Entity* a = world.pool().Take(tmpl, {});
    world.Destroy(a, 0.3f);
    Run(1);
    world.pool().Return(a);
    Entity* b = world.pool().Take(tmpl, {});
    ASSERT_EQ(a, b) << "the free copy is reused";
    Ref<Entity> ref = b;
    Run(5);
    ASSERT_TRUE(ref) << "the earlier life's delayed destruction is gone with it";
    EXPECT_TRUE(b->IsActiveInTree());
    world.Destroy(b, 0.2f);
    Run(3);
    EXPECT_FALSE(ref) << "a request of the new life still stands";

    Entity* doomed = world.pool().Take(tmpl, {});
    world.Destroy(doomed);
    world.pool().Return(doomed);
    Entity* next = world.pool().Take(tmpl, {});
    EXPECT_NE(next, doomed) << "a copy on its way out is not handed out again";
    Ref<Entity> nextRef = next;
    Run(2);
    EXPECT_TRUE(nextRef);
    EXPECT_TRUE(next->IsActiveInTree());
}

// Hit numbers and flashes are capped: past the cap the oldest copy out gives way once it is old
// enough; a copy that went back early, or was destroyed, frees its place.
TEST_F(PoolTest, ACappedTemplateReusesItsOldestCopyOnceOldEnoughElseGivesNothing) {
    world.pool().SetLimit(tmpl, 2, 0.25f);
    Entity* a = world.pool().Take(tmpl, {});
    Run(1);
    Entity* b = world.pool().Take(tmpl, {});
    EXPECT_EQ(world.pool().Take(tmpl, {}), nullptr) << "the oldest has been out 0.1 s of the 0.25 s kept";
    Run(2);
    Log().clear();
    Entity* c = world.pool().Take(tmpl, {5, 0, 0});
    EXPECT_EQ(c, a) << "the oldest copy is handed out again";
    EXPECT_EQ(Log(), (std::vector<std::string>{"B.OnDeactivate", "B.OnActivate"}));
    EXPECT_EQ(c->transform.Position(), Vec3(5, 0, 0));
    EXPECT_TRUE(b->IsSelfActive());

    world.pool().Return(b); // early: its place is free at once
    EXPECT_NE(world.pool().Take(tmpl, {}), nullptr);
    EXPECT_EQ(world.pool().Take(tmpl, {}), nullptr) << "two out again, both young";
    world.Destroy(c);
    Run(1);
    EXPECT_NE(world.pool().Take(tmpl, {}), nullptr) << "a destroyed copy leaves the count";
    EXPECT_EQ(world.pool().CreatedCount(), 3u);

    world.pool().Clear();
    Run(1);
    world.pool().Take(tmpl, {});
    world.pool().Take(tmpl, {});
    EXPECT_EQ(world.pool().Take(tmpl, {}), nullptr) << "the cap outlives a scene's copies";
    world.pool().SetLimit(tmpl, 0);
    EXPECT_NE(world.pool().Take(tmpl, {}), nullptr) << "a cap of 0 lifts it";
}

// A crowd of one kind comes and goes: the copies left unused past the idle life are destroyed, the
// ones back recently stay free and the ones out are untouched; without an idle life all stay.
TEST_F(PoolTest, FreeCopiesUnusedPastTheIdleLifeAreDestroyed) {
    for (const double idle : {0.0, 2.0}) {
        World w;
        Entity* t = w.CreateTemplate("Enemy");
        w.pool().SetIdleLife(idle);
        std::vector<Ref<Entity>> crowd;
        for (int i = 0; i < 6; ++i)
            crowd.emplace_back(w.pool().Take(t, {}));
        for (int i = 0; i < 6; ++i)
            w.pool().Return(crowd[i].Get());
        // Two go out again at once, one of them back a little before the idle life ends.
        Entity* out = w.pool().Take(t, {});
        Entity* back = w.pool().Take(t, {});
        for (int i = 0; i < 18; ++i)
            w.Tick(kFrame);
        w.pool().Return(back);
        for (int i = 0; i < 12; ++i)
            w.Tick(kFrame);
        int alive = 0;
        for (const Ref<Entity>& r : crowd)
            alive += r ? 1 : 0;
        EXPECT_EQ(alive, idle > 0 ? 2 : 6) << "idle life " << idle;
        EXPECT_TRUE(out->IsActiveInTree());
        EXPECT_EQ(w.pool().FreeCount(t), idle > 0 ? 1u : 5u);
        EXPECT_EQ(w.pool().Take(t, {}), back) << "the copy back last is handed out first";
    }
}
