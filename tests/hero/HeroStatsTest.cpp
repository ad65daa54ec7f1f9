// Class selection, permanent power-ups and the health clamp.
#include <string>

#include "HeroFixture.h"

using namespace hero_test;

namespace {

struct ClassCase {
    int id;
    // Pointer to the one class flag expected to be true, or null when no class matches the id.
    bool Warrior::*flag;
    float baseDamage;
    float startTimeBtwShots;
    float speed;
    float maxHealth;
};

class ClassTable : public HeroFixture, public ::testing::WithParamInterface<ClassCase> {};

constexpr bool Warrior::*kFlags[] = {&Warrior::isWarrior,     &Warrior::isBoomMan, &Warrior::isArcher,
                                     &Warrior::isRogue,       &Warrior::isMage,    &Warrior::isArbelist,
                                     &Warrior::isPlagueDoctor};

} // namespace

TEST_P(ClassTable, SetsTheRowAndOnlyItsFlag) {
    const ClassCase& c = GetParam();
    // Preferences have to be written before MakeHero, because the class row is already in place
    // when it returns; the checks below run without a single frame.
    prefs.SetInt("IDChar", c.id);
    // The menu always writes the neutral power-ups before a run.
    prefs.SetFloat("PW_Damage", 1);
    prefs.SetFloat("PW_AtkSpeed", 1);
    // Seven templates, one per class, are filled in before the hero wakes, so the class id can
    // pick its own by index.
    Warrior* w = MakeHero([this](Warrior& h) {
        for (int i = 0; i < 7; ++i)
            h.projectiles.push_back(world.CreateTemplate("Shot" + std::to_string(i)));
    });
    EXPECT_EQ(w->IDChar, c.id);
    EXPECT_FLOAT_EQ(w->baseDamage, c.baseDamage);
    EXPECT_FLOAT_EQ(w->startTimeBtwShots, c.startTimeBtwShots);
    EXPECT_FLOAT_EQ(w->speed, c.speed);
    EXPECT_FLOAT_EQ(w->maxHealth, c.maxHealth);
    // Comparing member pointers checks the whole set at once: the case's own flag must be true and
    // the other six false. With a null flag nothing matches, so all seven must be false.
    for (bool Warrior::*flag : kFlags)
        EXPECT_EQ(w->*flag, flag == c.flag);
    if (c.flag) {
        EXPECT_EQ(animator->Controller(), w->animators[static_cast<size_t>(c.id)]);
        EXPECT_EQ(w->projectile, w->projectiles[static_cast<size_t>(c.id)]);
    } else {
        EXPECT_FALSE(w->projectile);
    }
}

// kSceneSpeed and kSceneMaxHealth mark the values a class leaves as the scene set them; other
// numbers in those columns replace the scene's 5 and 100.
INSTANTIATE_TEST_SUITE_P(
    Hero, ClassTable,
    ::testing::Values(ClassCase{0, &Warrior::isWarrior, 20, 1.2f, kSceneSpeed, kSceneMaxHealth},
                      ClassCase{1, &Warrior::isBoomMan, 30, 1.2f, kSceneSpeed, 125},
                      ClassCase{2, &Warrior::isArcher, 20, 1.2f, kSceneSpeed, kSceneMaxHealth},
                      ClassCase{3, &Warrior::isRogue, 30, 1.0f, 6.25f, kSceneMaxHealth},
                      ClassCase{4, &Warrior::isMage, 20, 1.0f, 6, 80},
                      ClassCase{5, &Warrior::isArbelist, 20, 1.2f, 6, 80},
                      ClassCase{6, &Warrior::isPlagueDoctor, 20, 1.0f, 6, 80},
                      // An unknown class keeps the defaults and fires nothing.
                      ClassCase{9, nullptr, 5, 0, kSceneSpeed, kSceneMaxHealth}));

// Class 3 starts from 30 damage, a 1.0 s interval and speed 6.25. Damage is multiplied, 30 x 1.2 =
// 36; the interval is divided, 1.0 / 1.25 = 0.8; speed is added to, 6.25 + 0.5 = 6.75.
TEST_F(HeroFixture, PowerUpsFoldIntoTheClassNumbers) {
    prefs.SetInt("IDChar", 3);
    prefs.SetFloat("PW_Damage", 1.2f);
    prefs.SetFloat("PW_AtkSpeed", 1.25f);
    prefs.SetFloat("PW_MoveSpeed", 0.5f);
    prefs.SetFloat("PW_Luck", 0.3f);
    prefs.SetInt("PW_Armor", 2);
    Warrior* w = MakeHero();
    EXPECT_FLOAT_EQ(w->baseDamage, 36);
    EXPECT_FLOAT_EQ(w->startTimeBtwShots, 0.8f);
    EXPECT_FLOAT_EQ(w->speed, 6.75f);
    EXPECT_FLOAT_EQ(w->luck, 0.3f);
    EXPECT_EQ(w->armor, 2);
    Tick();
    EXPECT_FLOAT_EQ(w->maxSpeed, 6.75f) << "the unslowed speed is taken after the power-ups";
}

TEST_F(HeroFixture, BoomManWithExtraHealthStartsFull) {
    prefs.SetInt("IDChar", 1);
    prefs.SetInt("PW_HP", 20);
    Warrior* w = MakeHero();
    // The class's 125 plus 20 from PW_HP. Current health and the bar must start from this sum, not
    // from the scene's 100.
    EXPECT_FLOAT_EQ(w->maxHealth, 145);
    Tick();
    EXPECT_FLOAT_EQ(w->curHealth, 145);
    EXPECT_FLOAT_EQ(bar->slider->maxValue, 145);
    EXPECT_FLOAT_EQ(bar->slider->value, 145);
}

// A run started without the menu having written the factors must not zero the damage or divide the
// attack interval by zero.
TEST_F(HeroFixture, MissingOrBrokenFactorsReadAsNeutral) {
    struct Case {
        const char* what;
        bool write;
        float value;
    };
    // Absent, zero and negative factors all count as 1. No IDChar is written, so the expected 20
    // and 1.2 are the numbers of class 0.
    for (const Case& c : {Case{"absent", false, 0}, Case{"zero", true, 0}, Case{"negative", true, -2}}) {
        SCOPED_TRACE(c.what);
        // The preferences outlive each hero, so the keys are cleared to keep one case's factors
        // out of the next.
        prefs.DeleteKey("PW_Damage");
        prefs.DeleteKey("PW_AtkSpeed");
        if (c.write) {
            prefs.SetFloat("PW_Damage", c.value);
            prefs.SetFloat("PW_AtkSpeed", c.value);
        }
        Warrior* w = MakeHero();
        EXPECT_FLOAT_EQ(w->baseDamage, 20);
        EXPECT_FLOAT_EQ(w->startTimeBtwShots, 1.2f);
        world.Destroy(hero);
        Tick();
    }
}

TEST_F(HeroFixture, HealAboveTheMaximumIsCutInTheSameFrame) {
    Warrior* w = MakeHero();
    Tick();
    // 130 against a maximum of 100 is cut within one frame. The clamp works only at the top, as
    // the -4 below shows.
    w->curHealth = w->maxHealth + 30;
    Tick();
    EXPECT_FLOAT_EQ(w->curHealth, w->maxHealth);
    w->curHealth = -4;
    Tick();
    EXPECT_FLOAT_EQ(w->curHealth, -4) << "nothing lifts health from below zero";
}
