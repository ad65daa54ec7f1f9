// The experience collector: asleep until touched, the capacity checked before each gem, the store
// emptied into the hero at the next touch.
#include "game/pets/Pet_Garbage.h"
#include "game/progression/LevelSystem.h"
#include "PetFixture.h"

namespace pet_test {
namespace {

// Drives the collector by calling its trigger handler directly, so each contact comes at a known
// moment. The hero's first touch wakes it, gems then add to `exp`, and the hero's touch on a full
// store moves that store to the LevelSystem. Tests that need it awake therefore start with a hero
// contact, and some then set `exp` by hand to reach the edge they check.
class CollectorTest : public PetFixture {
protected:
    game::Pet_Garbage* MakeCollector() {
        // The hero has to exist first, because HeroCollider() dereferences it.
        MakeCaster();
        GameObject* go = world.Instantiate(pets.Collector.Get(), {20, 0, 0}, Quat::Identity());
        Tick();
        return go->GetComponent<game::Pet_Garbage>();
    }
};

TEST_F(CollectorTest, SleepsUntilTheHeroTouchesIt) {
    game::Pet_Garbage* pet = MakeCollector();
    ASSERT_NE(pet->curExp.Get(), nullptr);
    EXPECT_EQ(pet->curExp->text, "Active me!!!");
    EXPECT_FALSE(pet->isActive);
    pet->OnTriggerEnter2D(HeroCollider());
    EXPECT_TRUE(pet->isActive);
    EXPECT_EQ(pet->player.Get(), hero);
    EXPECT_EQ(pet->curExp->text, "0/100");
}

TEST_F(CollectorTest, ChecksTheCapacityBeforeAddingSoTheLastGemOverfills) {
    game::Pet_Garbage* pet = MakeCollector();
    pet->OnTriggerEnter2D(HeroCollider());
    pet->exp = 95;
    pet->rate = 1.1f;
    pet->OnTriggerEnter2D(Gem(10));
    EXPECT_FLOAT_EQ(pet->exp, 106); // 95 + 11, kept whole
    // The store is already past 100 here, but the flag stays false until another gem arrives and
    // is refused.
    EXPECT_FALSE(pet->expFull);
    pet->OnTriggerEnter2D(Gem(10));
    EXPECT_FLOAT_EQ(pet->exp, 106) << "a gem meeting a full store is lost";
    EXPECT_TRUE(pet->expFull);
    EXPECT_EQ(pet->curExp->text, "FULL!!!");
}

TEST_F(CollectorTest, RoundsEachGemHalfToEven) {
    game::Pet_Garbage* pet = MakeCollector();
    pet->OnTriggerEnter2D(HeroCollider());
    // 1.25 is exact in binary, so 2 x 1.25 is a true tie at 2.5. Rounding halves up would give 3.
    pet->rate = 1.25f;
    pet->OnTriggerEnter2D(Gem(2)); // 2.5 -> 2
    EXPECT_FLOAT_EQ(pet->exp, 2);
    pet->OnTriggerEnter2D(Gem(10)); // 2 + 12.5 = 14.5 -> 14
    EXPECT_FLOAT_EQ(pet->exp, 14);
}

TEST_F(CollectorTest, AFullStoreGoesToTheHeroAndTheCapacityGrows) {
    game::Pet_Garbage* pet = MakeCollector();
    auto* levels = hero->AddComponent<game::LevelSystem>();
    // Any value but 1 would expose a multiplier applied at the hand-over: 106 x 1.3 would add
    // 137.8. The pet's own rate ends up equal to it.
    levels->expReceived = 1.3f;
    const float before = levels->curExp;
    pet->OnTriggerEnter2D(HeroCollider());
    pet->exp = 106;
    pet->expFull = true;
    pet->OnTriggerEnter2D(HeroCollider());
    EXPECT_FLOAT_EQ(levels->curExp, before + 106) << "no multiplier on the way in";
    EXPECT_FLOAT_EQ(pet->exp, 0);
    EXPECT_FLOAT_EQ(pet->expMax, 200);
    EXPECT_FALSE(pet->expFull);
    EXPECT_FLOAT_EQ(pet->rate, 1.3f);
    EXPECT_EQ(pet->curExp->text, "0/200");
}

TEST_F(CollectorTest, TheGemItTouchesGoesBackToThePool) {
    game::Pet_Garbage* pet = MakeCollector();
    GameObject* tpl = world.CreateTemplate("gemTpl");
    tpl->SetTag("EXP");
    tpl->AddComponent<game::ExpDrop>()->expGive = 5;
    GameObject* gem = world.pool().Take(tpl, {}, Quat::Identity());
    auto* petCollider = pet->GetComponent<CircleCollider2D>();
    // This contact goes to the gem's handler, not the pet's, because the gem's side is under test.
    gem->GetComponent<game::ExpDrop>()->OnTriggerEnter2D(*petCollider);
    Run(0.2f);
    // A pooled object is switched off rather than destroyed, so the pointer can still be read.
    EXPECT_FALSE(gem->ActiveSelf());
}

} // namespace
} // namespace pet_test
