// The experience collector: asleep until touched, the capacity checked before each gem, the store
// emptied into the hero at the next touch.
#include "PetFixture.h"
#include "game/pets/Pet_Garbage.h"
#include "game/progression/LevelSystem.h"

namespace pet_test {
namespace {

// Contacts are made by calling OnSensorBegin directly, so a test decides exactly which collider
// arrives and when.
class CollectorTest : public PetFixture {
  protected:
    // The frame run after cloning lets the pet start up before a test reads its fields. The pet
    // comes back still asleep, so a test about gems must first hand it the hero's collider.
    game::Pet_Garbage* MakeCollector() {
        MakeCaster();
        Entity* go = world.Clone(pets.Collector.Get(), {20, 0, 0}, Quat::Identity());
        Tick();
        return go->Get<game::Pet_Garbage>();
    }
};

TEST_F(CollectorTest, SleepsUntilTheHeroTouchesIt) {
    game::Pet_Garbage* pet = MakeCollector();
    ASSERT_NE(pet->curExp.Get(), nullptr);
    EXPECT_EQ(pet->curExp->text, "Active me!!!");
    EXPECT_FALSE(pet->isActive);
    pet->OnSensorBegin(HeroCollider());
    EXPECT_TRUE(pet->isActive);
    EXPECT_EQ(pet->player.Get(), hero);
    EXPECT_EQ(pet->curExp->text, "0/100");
}

TEST_F(CollectorTest, ChecksTheCapacityBeforeAddingSoTheLastGemOverfills) {
    game::Pet_Garbage* pet = MakeCollector();
    pet->OnSensorBegin(HeroCollider());
    // Set after the waking touch, so nothing that touch does can overwrite them. 95 is under the
    // capacity of 100, so a gem of 10 at rate 1.1 still enters as 11.
    pet->exp = 95;
    pet->rate = 1.1f;
    pet->OnSensorBegin(Gem(10));
    EXPECT_FLOAT_EQ(pet->exp, 106); // 95 + 11, kept whole
    EXPECT_FALSE(pet->expFull);
    // The store now holds 106 against 100, so this gem adds nothing. This refused gem sets
    // expFull, not the one that overfilled the store.
    pet->OnSensorBegin(Gem(10));
    EXPECT_FLOAT_EQ(pet->exp, 106) << "a gem meeting a full store is lost";
    EXPECT_TRUE(pet->expFull);
    EXPECT_EQ(pet->curExp->text, "FULL!!!");
}

TEST_F(CollectorTest, RoundsEachGemHalfToEven) {
    game::Pet_Garbage* pet = MakeCollector();
    pet->OnSensorBegin(HeroCollider());
    pet->rate = 1.25f;
    // Rounding half up would give 3 here, and 15 for the 14.5 below.
    pet->OnSensorBegin(Gem(2)); // 2.5 -> 2
    EXPECT_FLOAT_EQ(pet->exp, 2);
    pet->OnSensorBegin(Gem(10)); // 2 + 12.5 = 14.5 -> 14
    EXPECT_FLOAT_EQ(pet->exp, 14);
}

TEST_F(CollectorTest, AFullStoreGoesToTheHeroAndTheCapacityGrows) {
    game::Pet_Garbage* pet = MakeCollector();
    auto* levels = hero->Add<game::LevelSystem>();
    // A multiplier applied again on delivery would turn 106 into 137.8. The 1.3 shows up as the
    // pet's rate instead, which scales gems as they are collected.
    levels->expReceived = 1.3f;
    const float before = levels->curExp;
    pet->OnSensorBegin(HeroCollider());
    pet->exp = 106;
    pet->expFull = true;
    pet->OnSensorBegin(HeroCollider());
    EXPECT_FLOAT_EQ(levels->curExp, before + 106) << "no multiplier on the way in";
    EXPECT_FLOAT_EQ(pet->exp, 0);
    EXPECT_FLOAT_EQ(pet->expMax, 200);
    EXPECT_FALSE(pet->expFull);
    EXPECT_FLOAT_EQ(pet->rate, 1.3f);
    EXPECT_EQ(pet->curExp->text, "0/200");
}

TEST_F(CollectorTest, TheGemItTouchesGoesBackToThePool) {
    game::Pet_Garbage* pet = MakeCollector();
    Entity* tpl = world.CreateTemplate("gemTpl");
    tpl->SetTag("EXP");
    tpl->Add<game::ExpDrop>()->expGive = 5;
    Entity* gem = world.pool().Take(tpl, {}, Quat::Identity());
    auto* petCollider = pet->Get<CircleShape>();
    // The contact goes to the gem's side this time, with the pet's collider as the other party.
    // The gem is taken from the pool because that is where it must return.
    gem->Get<game::ExpDrop>()->OnSensorBegin(*petCollider);
    Run(0.2f);
    EXPECT_FALSE(gem->IsSelfActive());
}

} // namespace
} // namespace pet_test
