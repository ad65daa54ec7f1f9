// The hero's status effects: speed under slow and stun, poison ticks through the damage intake,
// blindness and the two lights, the tints, all on game time.
#include "HeroFixture.h"
#include "engine/input/Events.h"
#include "engine/render/Light2D.h"
#include "game/hero/Warrior_Effect.h"

using namespace hero_test;
using game::Warrior_Effect;

namespace {

// The ambient, start, dark and sight colours all differ, so a failed colour check tells which
// source was used. kDark serves twice: as the world's colour under blindness and as the hero's own
// light without it.
constexpr Color kAmbient{0.55f, 0.52f, 0.68f};
constexpr Color kStartTint{0.9f, 0.85f, 1.0f};
constexpr Color kSlowTint{0.2f, 0.4f, 1};
constexpr Color kStunTint{1, 1, 0.2f};
constexpr Color kPoisonTint{0.3f, 1, 0.3f};
constexpr Color kDark{0.1f, 0.1f, 0.15f};
constexpr Color kSight{1, 0.9f, 0.7f};
constexpr float kHeroSpeed = 6;

class HeroEffects : public HeroFixture {
  protected:
    /// The run scene's global light, then the hero with its own light and its effects.
    Warrior_Effect* MakeAffectedHero(int32_t armor = 0) {
        Entity* system = world.CreateObject("System");
        // The path "System/Light 2D" is the one the run scene uses. The test gives Warrior_Effect
        // no pointer to this light, so keep the names and the parent as they are.
        globalLight = world.CreateObject("Light 2D", system)->Add<Light2D>();
        globalLight->lightType = Light2DType::Global;
        globalLight->color = kAmbient;
        // This callback runs before the hero is woken. MakeHero has already set hero and sprite by
        // then, but war only after waking, so the speed and armor go through the parameter w.
        MakeHero([&](Warrior& w) {
            w.speed = kHeroSpeed;
            w.armor = armor;
            sprite->color = kStartTint;
            heroLight = hero->Add<Light2D>();
            heroLight->color = kDark;
            effect = hero->Add<Warrior_Effect>();
            effect->slow = kSlowTint;
            effect->stun = kStunTint;
            effect->Poisoned = kPoisonTint;
            effect->worldColor = kDark;
            effect->playerSightColor = kSight;
            // One second between poison ticks; the poison tests count on it.
            effect->startTimeDamage_Poison = 1;
        });
        // After this first frame the hero's unslowed speed and the sprite's start colour are on
        // record, and the effects restore both when they end.
        Tick();
        return effect;
    }

    Light2D* globalLight = nullptr;
    Light2D* heroLight = nullptr;
    Warrior_Effect* effect = nullptr;
};

// The slow cuts war->speed inside the call, 6 x 0.5 = 3, while the body follows in a later physics
// step, hence the two frames before each velocity check.
TEST_F(HeroEffects, SlowHalvesSpeedUntilItsTimeRunsOut) {
    MakeAffectedHero();
    input.HandleEvent(testev::Key(SDL_SCANCODE_RIGHT, true));
    effect->TakeEffectSlow(0.5f, 5, true);
    EXPECT_FLOAT_EQ(war->speed, 3);
    Tick(2);
    EXPECT_NEAR(war->rb->Velocity().x, 3, 1e-4) << "the body moves at the slowed speed";
    // 2 + 246 frames of 0.02 s are 4.96 s, just short of the slow's 5 s; the three frames below
    // bring it to 5.02 s.
    Tick(246);
    EXPECT_TRUE(effect->isSlow);
    EXPECT_FLOAT_EQ(war->speed, 3);
    Tick(3);
    EXPECT_FALSE(effect->isSlow);
    EXPECT_FLOAT_EQ(war->speed, kHeroSpeed) << "restored from maxSpeed in the first frame after";
    Tick(2);
    EXPECT_NEAR(war->rb->Velocity().x, kHeroSpeed, 1e-4);
}

// Each call multiplies the speed as it stands, 6 x 0.5 x 0.5 = 1.5, but overwrites the time. With
// the first call's 5 s still counting, the hero would be slow after Run(2). The end restores the
// full speed in one go instead of undoing one factor.
TEST_F(HeroEffects, SlowsStackOnTheCurrentSpeed) {
    MakeAffectedHero();
    effect->TakeEffectSlow(0.5f, 5, true);
    effect->TakeEffectSlow(0.5f, 1, true);
    EXPECT_FLOAT_EQ(war->speed, kHeroSpeed / 4);
    Run(2);
    EXPECT_FLOAT_EQ(war->speed, kHeroSpeed) << "the second call replaced the time left";
}

TEST_F(HeroEffects, LiftedSlowStopsTheHeroUntilTheNextFrame) {
    MakeAffectedHero();
    effect->TakeEffectSlow(0.5f, 5, true);
    Run(1);
    // The factor is applied even when the slow is being switched off, so 3 x 0 = 0 holds until the
    // next frame restores the speed. A caller that lifts a slow this way stops the hero for that
    // moment.
    effect->TakeEffectSlow(0, 0, false);
    EXPECT_FLOAT_EQ(war->speed, 0);
    Tick();
    EXPECT_FALSE(effect->isSlow);
    EXPECT_FLOAT_EQ(war->speed, kHeroSpeed);
}

// The slow runs from 0 to 3 s and the stun from 0.5 to 1.5 s. The checks at 2.0 s and 3.1 s show
// that speed comes back only once neither is left.
TEST_F(HeroEffects, StunOverSlowHoldsItsSpeedUntilBothEnd) {
    MakeAffectedHero();
    effect->TakeEffectSlow(0.5f, 3, true);
    Run(0.5f);
    effect->TakeEffectStun(1, 0);
    EXPECT_FLOAT_EQ(war->speed, 0);
    Run(1.5f); // the stun is over, the slow is not
    EXPECT_FALSE(effect->isStun);
    EXPECT_TRUE(effect->isSlow);
    EXPECT_FLOAT_EQ(war->speed, 0) << "the slow does not give back its own speed";
    Run(1.1f);
    EXPECT_FLOAT_EQ(war->speed, kHeroSpeed);
}

struct PoisonCase {
    float damage;
    int32_t armor;
    // Health lost in each tick, after the fraction is dropped and armor is taken off.
    float perTick;
};

class HeroPoison : public HeroEffects, public ::testing::WithParamInterface<PoisonCase> {};

TEST_P(HeroPoison, ThreeTicksThroughArmorWithTheFractionDropped) {
    const PoisonCase c = GetParam();
    MakeAffectedHero(c.armor);
    effect->TakeEffectPoison(c.damage, 3, true);
    // 0.03 s frames keep every tick clear of the poison's end: ticks at 0.03, 1.05 and 2.07 s.
    Tick(110, 0.03f);
    // 110 frames of 0.03 s are 3.3 s, so the 3 s of poison are over and no fourth tick can follow.
    EXPECT_FALSE(effect->isPoisoned);
    EXPECT_FLOAT_EQ(kSceneMaxHealth - war->curHealth, 3 * c.perTick);
}

// 5.9 becomes 5 and armor 2 leaves 3. 2.0 against armor 5 would be -3, and 0.5 drops to 0, so both
// fall back to the minimum of 1.
INSTANTIATE_TEST_SUITE_P(DamageAndArmor, HeroPoison,
                         ::testing::Values(PoisonCase{5.9f, 2, 3}, PoisonCase{2.0f, 5, 1},
                                           PoisonCase{0.5f, 0, 1}));

TEST_F(HeroEffects, PoisonTickInsideTheHitWindowIsLost) {
    MakeAffectedHero();
    war->TakeDamage(10);
    // The poison lasts 0.5 s with 1 s between ticks, so the tick dropped by the hit window is its
    // only one and is not made up later.
    effect->TakeEffectPoison(4, 0.5f, true);
    Run(1);
    EXPECT_FLOAT_EQ(war->curHealth, kSceneMaxHealth - 10) << "the first tick came 0.02 s after the hit";
}

TEST_F(HeroEffects, TickCountdownKeepsItsRemainderBetweenPoisonings) {
    MakeAffectedHero();
    effect->TakeEffectPoison(4, 0.4f, true);
    Run(1); // one tick at once, then 0.4 s of countdown: about 0.6 s left
    ASSERT_FLOAT_EQ(war->curHealth, kSceneMaxHealth - 4);
    // Three seconds without poison would empty a countdown that kept running, and the next
    // poisoning would then tick in its first frame. A countdown that started afresh would tick at
    // once or after a full second. The checks at 0.5 s and 0.7 s rule out both, since about 0.6 s
    // is left.
    Run(3);
    effect->TakeEffectPoison(4, 5, true);
    Run(0.5f);
    EXPECT_FLOAT_EQ(war->curHealth, kSceneMaxHealth - 4) << "the countdown stood still while unpoisoned";
    Run(0.2f);
    EXPECT_FLOAT_EQ(war->curHealth, kSceneMaxHealth - 8) << "so the new poisoning bites early";
}

// Blindness adds new time to what is left, unlike the slow, where the last call's time replaces
// it.
TEST_F(HeroEffects, BlindnessAddsUpAndSwapsTheLights) {
    MakeAffectedHero();
    EXPECT_EQ(globalLight->color, kAmbient);
    EXPECT_EQ(heroLight->color, kDark) << "unblinded, the hero's light is the faint world colour";
    effect->TakeEffectBlind(10, true);
    Run(4);
    effect->TakeEffectBlind(10, true);
    EXPECT_EQ(globalLight->color, kDark);
    EXPECT_EQ(heroLight->color, kSight);
    EXPECT_NEAR(effect->timeBlinded, 16, 1e-3) << "the 6 s left plus the new 10";
    // This leaves about 0.1 s of the 16 s, so the next 0.2 s cross the end.
    Run(15.9f);
    EXPECT_TRUE(effect->isBlinded);
    Run(0.2f);
    EXPECT_FALSE(effect->isBlinded);
    EXPECT_EQ(globalLight->color, kAmbient) << "the map's own light, not the sprite's colour";
    EXPECT_EQ(heroLight->color, kDark);
}

// The flag and the time are separate: switching the flag off freezes the 4 s that are left, and a
// later call that adds 0 s with the flag on resumes them.
TEST_F(HeroEffects, BlindnessSwitchedOffKeepsItsTimeButShowsNormalLights) {
    MakeAffectedHero();
    effect->TakeEffectBlind(5, true);
    Run(1);
    effect->TakeEffectBlind(0, false);
    Run(1);
    EXPECT_NEAR(effect->timeBlinded, 4, 1e-3) << "the time stands while the flag is off";
    EXPECT_EQ(globalLight->color, kAmbient);
    effect->TakeEffectBlind(0, true);
    Tick();
    EXPECT_EQ(globalLight->color, kDark) << "the time left blinds again";
}

TEST_F(HeroEffects, TimersStandWhileTheRunIsPaused) {
    MakeAffectedHero();
    effect->TakeEffectBlind(3, true);
    effect->TakeEffectSlow(0.5f, 3, true);
    effect->TakeEffectPoison(4, 3, true);
    // One frame before the pause lets the first poison tick land, so health is read after it and
    // any further loss must come from the paused frames.
    Tick();
    const float health = war->curHealth;
    Time::SetTimeScale(0);
    // 500 frames are 10 s of unscaled time, more than the 3 s of each effect, so a timer that
    // ignored the time scale would run out here.
    Tick(500);
    Time::SetTimeScale(1);
    EXPECT_NEAR(effect->timeBlinded, 3 - kFrame, 1e-4);
    EXPECT_NEAR(effect->timeSlow, 3 - kFrame, 1e-4);
    EXPECT_FLOAT_EQ(war->curHealth, health) << "no tick while paused";
}

// The slow ends at about 1 s, the stun at about 2 s and the poison at about 3 s. The check after
// Run(2.5f) therefore sees poison alone, and the last one sees no effect.
TEST_F(HeroEffects, LaterTintsWinAndTheStartColourReturns) {
    MakeAffectedHero();
    effect->TakeEffectSlow(0.9f, 1, true);
    Tick();
    EXPECT_EQ(sprite->color, kSlowTint);
    effect->TakeEffectStun(2, 0);
    Tick();
    EXPECT_EQ(sprite->color, kStunTint) << "stun over slow";
    effect->TakeEffectPoison(0, 3, true);
    Tick(2); // the first tick's red flash lasts until the tint's next frame
    EXPECT_EQ(sprite->color, kPoisonTint) << "poison over stun";
    Run(2.5f);
    EXPECT_EQ(sprite->color, kPoisonTint) << "the poison alone is left";
    Run(1);
    EXPECT_EQ(sprite->color, kStartTint) << "the sprite's colour before the first frame";
}

TEST_F(HeroEffects, HitFlashShowsThroughWhenNoEffectLasts) {
    MakeAffectedHero();
    war->TakeDamage(5);
    // Three frames are 0.06 s, still inside the hit window. The tinting has to leave the sprite
    // alone while no effect is active, or it would paint over the red flash.
    Tick(3);
    EXPECT_EQ(sprite->color, Color::Red());
}

TEST_F(HeroEffects, IgniteDoesNothing) {
    MakeAffectedHero();
    effect->TakeEffectIgnite(10, 5, true);
    Run(1);
    EXPECT_FALSE(effect->isIgnite);
    EXPECT_FLOAT_EQ(effect->timeIgnite, 0);
    EXPECT_FLOAT_EQ(war->curHealth, kSceneMaxHealth);
    EXPECT_EQ(sprite->color, kStartTint);
}

TEST_F(HeroEffects, SceneWithoutLightsStillCountsBlindnessDown) {
    // Neither the hero nor the world gets a Light2D here, so the countdown has to work with no
    // light to recolour.
    MakeHero([&](Warrior&) { effect = hero->Add<Warrior_Effect>(); });
    Tick();
    effect->TakeEffectBlind(1, true);
    Run(0.5f);
    EXPECT_TRUE(effect->isBlinded);
    Run(0.6f);
    EXPECT_FALSE(effect->isBlinded);
}

} // namespace
