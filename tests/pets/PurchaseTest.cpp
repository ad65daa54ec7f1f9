// The purchasable companion: priced from the run's gold, bought by standing next to it, then it
// follows and shoots with a third of the hero's damage.
#include <cmath>
#include <set>

#include "engine/ui/TextFormat.h"

#include "PetFixture.h"
#include "game/pets/Bullet_Pet.h"
#include "game/pets/Pet_AttackRange.h"
#include "game/pets/Pet_Purchase.h"

namespace pet_test {
namespace {

class PurchaseTest : public PetFixture {
  protected:
    // The gold must be set before cloning, because the price is drawn from it. With the run
    // manager already going, costToRevive can be read straight after this call, without a frame in
    // between.
    game::Pet_Purchase* MakeBuddy(int32_t gold, Vec3 at = {2, 0, 0}) {
        gm->gold = gold;
        Entity* go = world.Clone(pets.Buddy.Get(), at, Quat::Identity());
        return go->Get<game::Pet_Purchase>();
    }
};

// With 1000 gold the price runs from 200 up to, but not including, 2000. It can therefore exceed
// what the hero owns. With no gold both bounds fall to 0 and the companion is free.
TEST_F(PurchaseTest, ThePriceLiesBetweenAFifthAndTwiceTheGold) {
    std::set<int32_t> seen;
    for (int i = 0; i < 200; ++i) {
        const int32_t cost = MakeBuddy(1000)->costToRevive;
        EXPECT_GE(cost, 200);
        EXPECT_LT(cost, 2000);
        seen.insert(cost);
    }
    EXPECT_GT(seen.size(), 100u) << "drawn at random";
    EXPECT_EQ(MakeBuddy(0)->costToRevive, 0);
}

// A companion built with the scene, before the run manager has read the stored gold (whichever of
// the two is made first), is priced from that gold all the same.
TEST_F(PurchaseTest, OneBuiltWithTheSceneIsPricedFromTheStoredGold) {
    // Stored before a new manager is made, since the manager takes its gold from here. The
    // fixture's own manager has already started, so each round destroys it and begins without one.
    prefs.SetInt("Gold", 1000);
    for (bool companionFirst : {false, true}) {
        SCOPED_TRACE(companionFirst);
        world.Destroy(&gm->entity());
        Tick();
        ASSERT_FALSE(game::GameManager::gm);
        Entity* buddy = nullptr;
        auto makeBuddy = [&] { buddy = world.Clone(pets.Buddy.Get(), {20, 0, 0}, Quat::Identity()); };
        // Exactly one of the two calls runs in each round, on either side of the manager's
        // creation, so both orders are covered.
        if (companionFirst) makeBuddy();
        gm = world.CreateObject("GameManager")->Add<game::GameManager>();
        if (!companionFirst) makeBuddy();
        // The price is read only after these frames, when the manager has loaded its 1000 gold. A
        // companion priced from gold not yet loaded would cost 0 and fail the lower bound.
        Tick(2);
        ASSERT_EQ(gm->gold, 1000);
        const int32_t cost = buddy->Get<game::Pet_Purchase>()->costToRevive;
        EXPECT_GE(cost, 200);
        EXPECT_LT(cost, 2000);
    }
}

TEST_F(PurchaseTest, WithNoGoldTheFirstTouchRevivesItForFree) {
    MakeCaster();
    game::Pet_Purchase* buddy = MakeBuddy(0);
    Tick();
    // The contact only opens the offer and shows the price. The purchase itself happens in the
    // next frame, and the gun is checked one frame after that.
    buddy->OnSensorBegin(HeroCollider());
    EXPECT_TRUE(buddy->canRevive);
    ASSERT_NE(buddy->reviveText.Get(), nullptr);
    EXPECT_EQ(buddy->reviveText->text, "0 GOLD ?");
    EXPECT_TRUE(buddy->reviveText->entity().IsSelfActive());
    Tick();
    EXPECT_TRUE(buddy->Revived());
    EXPECT_EQ(gm->gold, 0);
    Tick();
    auto* gun = buddy->Get<game::Pet_AttackRange>();
    EXPECT_TRUE(gun->canAttack);
    // The gun takes its damage from the hero: a base of 30 would give 10.
    EXPECT_FLOAT_EQ(gun->baseDamage, war->baseDamage / 3);
}

TEST_F(PurchaseTest, BuysOnlyWithEnoughGoldAndLeavingHidesThePrice) {
    MakeCaster();
    game::Pet_Purchase* buddy = MakeBuddy(1000);
    const int32_t cost = buddy->costToRevive;
    // Changed after the price was drawn, so the cost stays put while the hero is one coin short.
    // The offer then remains open over several frames without taking any gold.
    gm->gold = cost - 1;
    Tick();
    buddy->OnSensorBegin(HeroCollider());
    Tick(3);
    EXPECT_FALSE(buddy->Revived());
    EXPECT_TRUE(buddy->reviveOrNot);
    EXPECT_EQ(gm->gold, cost - 1);
    // Leaving withdraws the offer as well as the text, so the hero has to touch the companion
    // again before it can buy.
    buddy->OnSensorEnd(HeroCollider());
    EXPECT_FALSE(buddy->canRevive);
    EXPECT_FALSE(buddy->reviveOrNot);
    EXPECT_FALSE(buddy->reviveText->entity().IsSelfActive());
    gm->gold = cost + 5;
    buddy->OnSensorBegin(HeroCollider());
    Tick();
    EXPECT_TRUE(buddy->Revived());
    EXPECT_EQ(gm->gold, 5);
    Tick(5);
    EXPECT_EQ(gm->gold, 5) << "a one-time purchase";
}

TEST_F(PurchaseTest, ARevivedCompanionShootsItsThirdOfTheHerosDamage) {
    // Critical hits are switched off so that every hit takes the same amount, which the remainder
    // check at the end depends on.
    MakeCaster([](Warrior& w) { w.CrititalRate = 0; });
    game::Pet_Purchase* buddy = MakeBuddy(0, {2, 0, 0});
    game::Enemy* e = MakeEnemy({{8, 0}});
    Tick();
    buddy->OnSensorBegin(HeroCollider());
    Run(1.5f);
    const float lost = e->maxHealth - e->curHealth;
    // Damage lands as a whole number, rounded half to even: a base of 10 gives 3.33 and so 3 per
    // hit. The number of hits in 1.5 seconds is left open, and only a multiple of that amount is
    // required.
    const float shot = static_cast<float>(engine::TextFormat::RoundHalfEven(war->baseDamage / 3));
    ASSERT_GT(shot, 0);
    EXPECT_GE(lost, shot) << "at least one shot landed";
    EXPECT_FLOAT_EQ(std::fmod(lost, shot), 0) << "every hit a third of the hero's damage";
}

TEST_F(PurchaseTest, AShotThatMeetsNothingGoesBackAfterFiveSeconds) {
    Entity* shot = world.pool().Take(pets.BuddyShot.Get(), {50, 50, 0}, Quat::Identity());
    shot->Get<game::Bullet_Pet>()->damage = 9;
    // The two runs bracket the five seconds: still flying at 4.9, back in the pool by 5.1.
    Run(4.9f);
    EXPECT_TRUE(shot->IsSelfActive());
    Run(0.2f);
    EXPECT_FALSE(shot->IsSelfActive());
    Entity* again = world.pool().Take(pets.BuddyShot.Get(), {50, 50, 0}, Quat::Identity());
    // It has to be the same object, or the 0 below could simply be a fresh shot's default and not
    // the old 9 being cleared.
    EXPECT_EQ(again, shot);
    EXPECT_FLOAT_EQ(again->Get<game::Bullet_Pet>()->damage, 0) << "each life starts at 0";
}

} // namespace
} // namespace pet_test
