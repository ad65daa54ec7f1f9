// Resting gems: a gem left idle far from everything that touches gems leaves the physics, and
// whatever comes near it (the magnet, the hero's body, the collector pet) meets it in the very step
// it would have met a gem that never rested; pulled, pooled and taken again it behaves as any gem.
// On a crowded floor far gems fold into each other without a point of experience lost.
#include <gtest/gtest.h>

#include "PickupsFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "game/pickups/GemField.h"

namespace pickups_test {
namespace {

constexpr Vec2 kFar{20, 0};
// Long enough for an idle gem to rest.
constexpr int kIdleFrames = static_cast<int>(2 * game::GemField::kIdleSeconds / kFrame);

struct ReachCase {
    const char* name;
    int godhand; // the magnet's reach; 0: off, only the hero's body collects
    bool pet;    // the collector pet walks up instead of the hero
    bool flies;  // met by the magnet: the gem starts flying; otherwise it is collected
};

// One walk in a world of its own.
class Walk : public Pickups {
  public:
    void TestBody() override {}

    /// Frames of a steady walk toward a gem at kFar until it is met; the gem is dropped before
    /// the idle wait (and rests) or right after it (and is awake).
    int FramesUntilMet(const ReachCase& c, bool rested) {
        prefs.SetInt("PW_Godhand", c.godhand);
        Start();
        Entity* walker = c.pet ? MakePet() : hero;
        Entity* gem = rested ? Take("expDrop", kFar) : nullptr;
        Tick(kIdleFrames);
        if (!rested) gem = Take("expDrop", kFar);
        auto* field = world.Service<game::GemField>();
        EXPECT_NE(field, nullptr);
        if (field) EXPECT_EQ(field->RestingCount(), rested ? 1u : 0u);
        auto* drop = gem->Get<game::ExpDrop>();
        Vec3 at = walker->transform.Position();
        for (int frame = 1; frame <= 400; ++frame) {
            at.x += 0.13f;
            walker->transform.SetPosition(at);
            Tick();
            if (c.flies ? drop->moveToPlayer : !gem->IsSelfActive() || levels->curExp > 0) return frame;
        }
        return -1;
    }

  private:
    Entity* MakePet() {
        Entity* pet = world.CreateObject("Pet");
        pet->SetTag("Pet_Garbage");
        pet->transform.SetPosition({-10, 0, 0});
        auto* body = pet->Add<Body>();
        body->gravityScale = 0;
        body->bodyType = BodyType::Kinematic;
        auto* c = pet->Add<CircleShape>();
        c->radius = 0.6f;
        c->layer = Layer("HeroSensor");
        return pet;
    }
};

class Reach : public ::testing::TestWithParam<ReachCase> {};

TEST_P(Reach, ARestingGemIsMetInTheSameStepAsAnAwakeOne) {
    int awake = 0, rested = 0;
    {
        Walk walk;
        awake = walk.FramesUntilMet(GetParam(), false);
    }
    {
        Walk walk;
        rested = walk.FramesUntilMet(GetParam(), true);
    }
    ASSERT_GT(awake, 0);
    EXPECT_EQ(rested, awake);
}

INSTANTIATE_TEST_SUITE_P(Touchers, Reach,
                         ::testing::Values(ReachCase{"Magnet", 3, false, true},
                                           ReachCase{"BigMagnet", 12, false, true},
                                           ReachCase{"HeroBody", 0, false, false},
                                           ReachCase{"Pet", 0, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

class GemField : public Pickups {};

TEST_F(GemField, AGemNearTheHeroOrInFlightNeverRests) {
    prefs.SetInt("PW_Godhand", 2);
    Start();
    Entity* near = Take("expDrop", {4, 0});
    Entity* pulled = Take("expDrop", {-40, 0});
    auto* drop = pulled->Get<game::ExpDrop>();
    drop->war = war; // as the collect-all item does
    drop->moveToPlayer = true;
    Tick(kIdleFrames);
    EXPECT_TRUE(near->Get<CircleShape>()->Enabled());
    EXPECT_EQ(world.Service<game::GemField>()->RestingCount(), 0u);
}

TEST_F(GemField, APulledRestingGemFliesInAndIsCollected) {
    Start();
    Entity* gem = Take("expDrop", kFar);
    Tick(kIdleFrames);
    ASSERT_FALSE(gem->Get<CircleShape>()->Enabled()) << "it rests";
    auto* drop = gem->Get<game::ExpDrop>();
    drop->war = war;
    drop->moveToPlayer = true;
    drop->sound = false;
    Tick(kIdleFrames);
    EXPECT_FLOAT_EQ(levels->curExp, static_cast<float>(drop->expGive));
    EXPECT_FALSE(gem->IsSelfActive());
}

TEST_F(GemField, AGemPooledWhileRestingIsWholeInItsNextLife) {
    Start();
    Entity* gem = Take("expDrop", kFar);
    Tick(kIdleFrames);
    ASSERT_EQ(world.Service<game::GemField>()->RestingCount(), 1u);
    world.pool().Return(gem);
    Tick();
    EXPECT_EQ(world.Service<game::GemField>()->RestingCount(), 0u);
    Entity* again = Take("expDrop", {0, 0});
    ASSERT_EQ(again, gem) << "the pool hands the same gem out again";
    EXPECT_TRUE(again->Get<CircleShape>()->Enabled());
    EXPECT_TRUE(again->Get<Body>()->Enabled());
    Tick(2);
    EXPECT_GT(levels->curExp, 0);
}

// Many gems in a few far cells, and a few lying alone in cells of their own.
class Folding : public Pickups {
  protected:
    static constexpr int kFar = static_cast<int>(game::GemField::kFoldAbove) + 300;
    static constexpr int kAlone = 8;
    static constexpr float kAway = 40;
    static constexpr engine::LookId kSmall = 100, kMedium = 101, kBig = 102;
    engine::LookId LookOf(Entity* e) { return e->Get<engine::SpriteRenderer>()->look; }
    engine::LookId LookFor(int exp) { return exp >= 10 * own ? kBig : exp >= 4 * own ? kMedium : kSmall; }
    void SetUp() override {
        Start();
        levels->targetExp = 1e9f;
        auto* gem = world.FindTemplate("expDrop")->Get<game::ExpDrop>();
        own = gem->expGive;
        // Looks of our own: the fixture's templates have none.
        gem->Get<engine::SpriteRenderer>()->look = kSmall;
        gem->foldedLooks = {{{4 * own, kMedium}, {10 * own, kBig}}};
        for (int i = 0; i < kFar; ++i)
            gems.push_back(
                Take("expDrop", {kAway + 4.0f * static_cast<float>(i % 8) + 1, 1 + (i / 8 % 3) * 0.5f}));
        for (int i = 0; i < kAlone; ++i)
            gems.push_back(Take("expDrop", {-kAway - 8.0f * static_cast<float>(i), 1}));
        Tick(3 * kIdleFrames);
    }
    int LyingExp() {
        int sum = 0;
        world.Tags().ForEach("EXP", [&](Entity* e) { sum += e->Get<game::ExpDrop>()->expGive; });
        return sum;
    }
    int Lying() {
        int n = 0;
        world.Tags().ForEach("EXP", [&](Entity*) { ++n; });
        return n;
    }
    std::vector<Entity*> gems;
    int own = 0;
};

TEST_F(Folding, CrowdedGemsFoldWithTheirExperienceKeptAndLoneOnesStay) {
    const auto* field = world.Service<game::GemField>();
    ASSERT_GT(field->FoldedCount(), 0u);
    EXPECT_EQ(Lying(), kFar + kAlone - static_cast<int>(field->FoldedCount()));
    EXPECT_LE(Lying(), static_cast<int>(game::GemField::kFoldAbove) + kAlone);
    EXPECT_EQ(LyingExp(), (kFar + kAlone) * own);
    int grown = 0;
    world.Tags().ForEach("EXP", [&](Entity* e) {
        const int exp = e->Get<game::ExpDrop>()->expGive;
        EXPECT_EQ(LookOf(e), LookFor(exp)) << "a gem looks the experience it carries: " << exp;
        grown += LookOf(e) != kSmall;
    });
    EXPECT_GT(grown, 0);
    for (size_t i = kFar; i < gems.size(); ++i) {
        EXPECT_TRUE(gems[i]->IsSelfActive()) << "a gem alone in its cell never folds";
        EXPECT_EQ(gems[i]->Get<game::ExpDrop>()->expGive, own);
    }
}

TEST_F(Folding, GatheredFoldedGemsGiveAllTheirExperienceAndStartTheirNextLifeAsThemselves) {
    Entity* richest = nullptr;
    world.Tags().ForEach("EXP", [&](Entity* e) {
        if (!richest || e->Get<game::ExpDrop>()->expGive > richest->Get<game::ExpDrop>()->expGive)
            richest = e;
    });
    ASSERT_GT(richest->Get<game::ExpDrop>()->expGive, own);
    // As the collect-all item does.
    world.Tags().ForEach("EXP", [&](Entity* e) {
        auto* drop = e->Get<game::ExpDrop>();
        drop->war = war;
        drop->moveToPlayer = true;
        drop->sound = false;
    });
    Tick(400);
    EXPECT_EQ(Lying(), 0);
    EXPECT_FLOAT_EQ(levels->curExp, static_cast<float>((kFar + kAlone) * own) * levels->expReceived);
    EXPECT_EQ(richest->Get<game::ExpDrop>()->expGive, own);
    EXPECT_EQ(LookOf(richest), kSmall) << "its next life shows its own look";
}

// A hero that keeps to one place: the gems falling just beyond its reach, where none may rest, fold
// into one another once many lie awake, and walking over them still gives every point.
TEST_F(GemField, IdleGemsPilingUpJustBeyondTheHerosReachFoldAndGiveAllTheirExperience) {
    Start();
    levels->targetExp = 1e9f;
    const int own = world.FindTemplate("expDrop")->Get<game::ExpDrop>()->expGive;
    const int count = static_cast<int>(game::GemField::kFoldAbove) + 200;
    // One cell, 3.7 to 4.8 units away: beyond the hero's body, within its reach and the rest margin.
    for (int i = 0; i < count; ++i)
        Take("expDrop",
             {2.6f + 0.8f * static_cast<float>(i % 7) / 7, 2.6f + 0.8f * static_cast<float>(i % 11) / 11});
    Tick(3 * kIdleFrames);
    const auto* field = world.Service<game::GemField>();
    EXPECT_EQ(field->RestingCount(), 0u);
    int lying = 0, exp = 0;
    world.Tags().ForEach("EXP", [&](Entity* e) {
        ++lying;
        exp += e->Get<game::ExpDrop>()->expGive;
    });
    EXPECT_LE(lying, static_cast<int>(game::GemField::kFoldAbove));
    EXPECT_EQ(exp, count * own);
    hero->transform.SetPosition({3, 3, 0});
    Tick(20);
    EXPECT_FLOAT_EQ(levels->curExp, static_cast<float>(count * own) * levels->expReceived);
}

} // namespace
} // namespace pickups_test
