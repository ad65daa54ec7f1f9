// Gems, coins, gold piles and the bar filler on the real templates: the magnet's pull, collection by
// touch, the experience multiplier, gold sums and their yellow number, and walls.
#include <gtest/gtest.h>

#include "PickupsFixture.h"

#include <cmath>
#include <set>

#include "engine/physics/BoxShape.h"
#include "engine/render/TextMesh.h"
#include "game/pickups/Coin.h"
#include "game/pickups/Item_Gold.h"

namespace pickups_test {
namespace {

// One row per template; speed is in world units per second, because the test multiplies it by
// elapsed time.
struct PullCase {
    const char* templ;
    float speed;
};

class Pull : public Pickups, public ::testing::WithParamInterface<PullCase> {};

TEST_P(Pull, APickupInTheMagnetZoneFliesToTheHeroAtItsSpeed) {
    // A run without this preference starts with no magnet, so it has to be set before Start().
    prefs.SetInt("PW_Godhand", 8);
    Start();
    Entity* p = Take(GetParam().templ, {6, 0});
    Tick(2); // the contact begins at the next step
    const float before = Distance(p, hero);
    Tick(3);
    // The hero stands still and the pickup flies straight at him, so the distance lost is the path
    // flown: 75 * kFrame for the gems, 120 * kFrame for the gold.
    EXPECT_NEAR(before - Distance(p, hero), GetParam().speed * 3 * kFrame, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(GemsAndGold, Pull,
                         ::testing::Values(PullCase{"expDrop", 25}, PullCase{"expDropBig", 25},
                                           PullCase{"Item_Gold", 40}));

TEST_F(Pickups, OutsideTheMagnetNothingMovesAndKeyboardPlayStartsWithoutOne) {
    Start();
    EXPECT_FALSE(sk->isMagnet);
    Entity* gem = Take("expDrop", {3, 0});
    Tick(20);
    EXPECT_FLOAT_EQ(Distance(gem, hero), 3);
    EXPECT_FALSE(gem->Get<game::ExpDrop>()->moveToPlayer);
}

TEST_F(Pickups, AGemGivesItsExperienceTimesTheMultiplierAndGoesBackToThePool) {
    // The preference is a bonus on top of 1, so 0.5 makes the multiplier 1.5.
    prefs.SetFloat("PW_Exp", 0.5f);
    Start();
    ASSERT_FLOAT_EQ(levels->expReceived, 1.5f);
    Entity* gem = Take("expDrop", {0, 0});
    // A fixed amount replaces the template's own and makes the result checkable: 10 * 1.5 = 15.
    gem->Get<game::ExpDrop>()->expGive = 10;
    Tick(2);
    EXPECT_FLOAT_EQ(levels->curExp, 15);
    EXPECT_FLOAT_EQ(slider->value, 15);
    EXPECT_TRUE(gem->IsSelfActive()) << "it stays 0.15 s";
    // Twelve frames in all outlast the stay; a second collection while the gem lingers would bring
    // the total to 30.
    Tick(10);
    EXPECT_FALSE(gem->IsSelfActive());
    EXPECT_FLOAT_EQ(levels->curExp, 15) << "collected once";
}

TEST_F(Pickups, TheThreeGemSizesCarryRisingExperience) {
    const auto give = [this](const char* name) {
        return world.FindTemplate(name)->Get<game::ExpDrop>()->expGive;
    };
    Start();
    EXPECT_GT(give("expDrop"), 0);
    EXPECT_GT(give("expDropMedium"), give("expDrop"));
    EXPECT_GT(give("expDropBig"), give("expDropMedium"));
    for (const char* name : {"expDrop", "expDropMedium", "expDropBig"})
        EXPECT_TRUE(world.FindTemplate(name)->HasTag("EXP")) << name;
}

TEST_F(Pickups, AGemTakenByTheGarbagePetGivesTheHeroNothing) {
    Start();
    Entity* pet = world.CreateObject("Pet");
    pet->SetTag("Pet_Garbage");
    // Ten units away from the hero, so his own touch cannot explain why the gem disappears.
    pet->transform.SetPosition({10, 0, 0});
    pet->Add<Body>()->gravityScale = 0;
    auto* c = pet->Add<CircleShape>();
    c->radius = 0.5f;
    c->layer = Layer("HeroSensor");
    Entity* gem = Take("expDrop", {10, 0});
    Tick(12);
    EXPECT_FALSE(gem->IsSelfActive());
    EXPECT_FLOAT_EQ(levels->curExp, 0);
}

TEST_F(Pickups, GoldPilesGiveASumInTheirRangeAndShowItInYellowOverTheHero) {
    Start();
    // The range is written to the template before any pile is taken, so the piles taken from it
    // carry it.
    auto* gold = world.FindTemplate("Item_Gold")->Get<game::Item_Gold>();
    gold->goldMin = 5;
    gold->goldMax = 10;
    std::set<int> seen;
    int total = 0;
    for (int i = 0; i < 60; ++i) {
        const int before = gm->gold;
        Take("Item_Gold", {0, 0});
        Tick(2);
        const int got = gm->gold - before;
        // The upper bound is exclusive: 5 and 10 give sums from 5 to 9.
        ASSERT_GE(got, 5);
        ASSERT_LE(got, 9);
        seen.insert(got);
        total += got;
        // The label is found by name, so the number of the previous pile must be gone by now, or
        // its old text could be compared with the new sum.
        Entity* label = world.Find("FloatingText_Gold (copy)");
        ASSERT_NE(label, nullptr);
        auto* mesh = label->Get<TextMesh>();
        EXPECT_EQ(mesh->text, "+" + std::to_string(got));
        EXPECT_NEAR(mesh->color.r, 1, 1e-6);
        EXPECT_NEAR(mesh->color.g, 0.92156863, 1e-6);
        EXPECT_NEAR(mesh->color.b, 0.015686275, 1e-6);
        EXPECT_NEAR(label->transform.Position().y, hero->transform.Position().y + 1, 1e-4);
        Tick(60); // let the number go
    }
    // With five equally likely sums, the chance that 60 piles miss one of them is below 1 in
    // 100,000.
    EXPECT_EQ(seen, (std::set<int>{5, 6, 7, 8, 9}));
    // The sums cover just the two frames after each Take, so a pile that paid again during the
    // 60-frame wait would show up here.
    EXPECT_EQ(gm->gold, total);
}

TEST_F(Pickups, AGoldPileWithNoRangeGivesExactlyItsLowerBound) {
    Start();
    auto* gold = world.FindTemplate("Item_Gold")->Get<game::Item_Gold>();
    gold->goldMin = 7;
    gold->goldMax = 7;
    Take("Item_Gold", {0, 0});
    Tick(2);
    EXPECT_EQ(gm->gold, 7);
    gold->goldMax = 3; // below the lower bound: still the lower bound
    Take("Item_Gold", {0, 0});
    Tick(2);
    EXPECT_EQ(gm->gold, 14);
}

TEST_F(Pickups, ACoinGivesItsFixedSumAndIsGone) {
    Start();
    Entity* coin = Take("Coin", {0, 0});
    // Read before the ticks, because the coin no longer exists once it is collected.
    const int sum = coin->Get<game::Coin>()->GoldTake;
    EXPECT_GT(sum, 0);
    Tick(2);
    EXPECT_EQ(gm->gold, sum);
    EXPECT_EQ(world.Find("Coin (copy)"), nullptr);
}

TEST_F(Pickups, TheBarFillerFillsToTheTargetWhateverTheMultiplier) {
    prefs.SetFloat("PW_Exp", 2);
    Start();
    // The bar lacks kTarget - 30. Passed through the multiplier of 1 + 2 = 3, that amount would
    // overshoot the target.
    levels->curExp = 30;
    Take("Item_exp", {0, 0});
    Tick(2);
    EXPECT_FLOAT_EQ(levels->curExp, kTarget) << "or the level-up already ran";
    EXPECT_FLOAT_EQ(slider->value, kTarget);
    // Gives the level-up check time to run; a zero in tmp_curExp then shows that the fill left no
    // overflow.
    Tick(12);
    EXPECT_EQ(levels->level, 2);
    EXPECT_FLOAT_EQ(levels->tmp_curExp, 0);
}

TEST_F(Pickups, APickupCaughtInAWallJumpsBackToOpenGround) {
    Start();
    Entity* wall = world.CreateObject("Wall");
    wall->SetTag("Wall");
    wall->transform.SetPosition({20, 0, 0});
    auto* box = wall->Add<BoxShape>();
    box->size = {2, 2};
    box->layer = Layer("Wall");
    for (const char* name : {"expDrop", "Item_Gold"}) {
        Entity* p = Take(name, {20, 0});
        Tick(3);
        const Vec3 at = p->transform.Position();
        EXPECT_FLOAT_EQ(at.y, 10) << name;
        // The new x is a random whole number, so the test checks its range and not one position.
        EXPECT_FLOAT_EQ(at.x, std::round(at.x)) << name;
        EXPECT_GE(at.x, -50) << name;
        EXPECT_LE(at.x, 49) << name;
    }
}

} // namespace
} // namespace pickups_test
