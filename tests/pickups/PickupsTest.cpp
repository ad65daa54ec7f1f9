// Gems, coins, gold piles and the bar filler on the real templates: the magnet's pull, collection by
// touch, the experience multiplier, gold sums and their yellow number, and walls.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "content/PhysicsSetup.h"
#include "content/pickups/PickupTemplates.h"
#include "content/progression/SkillTable.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxShape.h"
#include "engine/physics/CircleShape.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/TextMesh.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/UiSlider.h"
#include "game/hero/Warrior.h"
#include "game/hud/ExpBar.h"
#include "game/pickups/Coin.h"
#include "game/pickups/ExpDrop.h"
#include "game/pickups/Item_Gold.h"
#include "game/progression/LevelSystem.h"
#include "game/run/GameManager.h"
#include "game/skills/SkillManager.h"
#include "support/PickupHero.h"

namespace pickups_test {
namespace {

using namespace engine;

constexpr float kFrame = 0.02f;
constexpr float kTarget = 100;

class Pickups : public ::testing::Test {
  protected:
    Pickups() {
        content::SetUpPhysicsLayers(phys.Layers());
        world.AddSystem(&phys);
        world.SetService(&phys);
        world.SetService(&input);
        world.SetService(&prefs);
    }
    ~Pickups() override { world.DestroyAllObjects(); }

    int Layer(const char* name) { return phys.Layers().IndexOf(name); }

    /// The hero at the origin with its body, its "Magnet" area and a level system; preferences
    /// ("PW_Godhand" for the magnet's reach, "PW_Exp") must be set before.
    void Start() {
        content::BuildPickupTemplates(world, nullptr);
        gm = world.CreateObject("GameManager")->Add<game::GameManager>();
        const test_support::PickupHero built = test_support::BuildPickupHero(world, phys);
        hero = built.hero;
        war = built.war;
        levels = built.levels;
        levels->targetExp = kTarget;
        Entity* barObj = world.CreateObject("ExpBar");
        levels->expbar = barObj->Add<game::ExpBar>();
        slider = barObj->Add<UiSlider>();
        levels->expbar->slider = slider;
        sk = built.sk;
        hero->Activate(true);
        Tick();
    }

    Entity* Take(const char* name, Vec2 at) {
        Entity* t = world.FindTemplate(name);
        EXPECT_NE(t, nullptr) << name;
        return t ? world.pool().Take(t, {at.x, at.y, 0}) : nullptr;
    }
    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            world.Tick(kFrame);
    }
    static float Distance(const Entity* a, const Entity* b) {
        return (a->transform.Position() - b->transform.Position()).xy().Length();
    }

    World world;
    PhysicsWorld phys;
    Input input;
    Preferences prefs;
    game::GameManager* gm = nullptr;
    Entity* hero = nullptr;
    game::Warrior* war = nullptr;
    game::LevelSystem* levels = nullptr;
    game::SkillManager* sk = nullptr;
    UiSlider* slider = nullptr;
};

struct PullCase {
    const char* templ;
    float speed;
};

class Pull : public Pickups, public ::testing::WithParamInterface<PullCase> {};

TEST_P(Pull, APickupInTheMagnetZoneFliesToTheHeroAtItsSpeed) {
    prefs.SetInt("PW_Godhand", 8);
    Start();
    Entity* p = Take(GetParam().templ, {6, 0});
    Tick(2); // the contact begins at the next step
    const float before = Distance(p, hero);
    Tick(3);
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
    prefs.SetFloat("PW_Exp", 0.5f);
    Start();
    ASSERT_FLOAT_EQ(levels->expReceived, 1.5f);
    Entity* gem = Take("expDrop", {0, 0});
    gem->Get<game::ExpDrop>()->expGive = 10;
    Tick(2);
    EXPECT_FLOAT_EQ(levels->curExp, 15);
    EXPECT_FLOAT_EQ(slider->value, 15);
    EXPECT_TRUE(gem->IsSelfActive()) << "it stays 0.15 s";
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
        ASSERT_GE(got, 5);
        ASSERT_LE(got, 9);
        seen.insert(got);
        total += got;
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
    EXPECT_EQ(seen, (std::set<int>{5, 6, 7, 8, 9}));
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
    const int sum = coin->Get<game::Coin>()->GoldTake;
    EXPECT_GT(sum, 0);
    Tick(2);
    EXPECT_EQ(gm->gold, sum);
    EXPECT_EQ(world.Find("Coin (copy)"), nullptr);
}

TEST_F(Pickups, TheBarFillerFillsToTheTargetWhateverTheMultiplier) {
    prefs.SetFloat("PW_Exp", 2);
    Start();
    levels->curExp = 30;
    Take("Item_exp", {0, 0});
    Tick(2);
    EXPECT_FLOAT_EQ(levels->curExp, kTarget) << "or the level-up already ran";
    EXPECT_FLOAT_EQ(slider->value, kTarget);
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
        EXPECT_FLOAT_EQ(at.x, std::round(at.x)) << name;
        EXPECT_GE(at.x, -50) << name;
        EXPECT_LE(at.x, 49) << name;
    }
}

} // namespace
} // namespace pickups_test
