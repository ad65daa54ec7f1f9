// The stats panel's component in a headless world: it finds its partners on the hero, writes every
// label each frame while shown, and leaves a label alone when its source is missing.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/UiText.h"
#include "game/ads/ADSManager.h"
#include "game/hero/RegenSystem.h"
#include "game/hero/Warrior.h"
#include "game/progression/LevelSystem.h"
#include "game/skills/SkillManager.h"
#include "game/stats/StatsManager.h"
#include "game/stats/StatsText.h"

namespace {

using namespace engine;
using game::StatsManager;
using LabelField = Ref<UiText> StatsManager::*;

// Runs the stats panel's component with a real hero, level system, regeneration and continue
// manager, but without a scene. Build() makes the hero first and the hidden panel after it, gives
// the panel only the hero and the continue manager, and fills each label with a question mark. A
// test then changes the partners' fields, ticks the world and reads the labels, where a remaining
// question mark means that nothing was written.
constexpr float kFrame = 0.02f;
// Pointers to members let Build() create the labels and the last test check them in one loop. A
// label missing from this list gets no text object and is not checked.
constexpr LabelField kLabels[] = {
    &StatsManager::maxHealth, &StatsManager::baseDamage, &StatsManager::moveSpeed, &StatsManager::attackSpeed,
    &StatsManager::critical,  &StatsManager::expGain,    &StatsManager::regen,     &StatsManager::godHand,
    &StatsManager::luck,      &StatsManager::revive,     &StatsManager::armor,
};

class StatsPanel : public ::testing::Test {
  protected:
    StatsPanel() {
        world.SetService(&prefs);
        world.SetService(&store);
        world.SetService(&input);
    }
    // Objects go first, while the services still live: world is declared before them and so
    // destroyed after them, and would otherwise take its objects down with the services already
    // gone.
    ~StatsPanel() override { world.DestroyAllObjects(); }

    /// The hero, the continue manager and the hidden panel; `withHero` false leaves the panel without one.
    void Build(bool withHero = true, bool withAds = true) {
        Entity* heroObject = world.CreateObject("Character");
        // Switched off while it is put together, so that its components wake only when all of them
        // are there.
        heroObject->Activate(false);
        heroObject->SetTag("Player");
        skills = heroObject->Add<game::SkillManager>();
        regen = heroObject->Add<game::RegenSystem>();
        levels = heroObject->Add<game::LevelSystem>();
        levels->targetExp = 10;
        hero = heroObject->Add<game::Warrior>();
        heroObject->Activate(true);

        if (withAds) {
            ads = world.CreateObject("AdsManager")->Add<game::ADSManager>();
            ads->war = hero;
            ads->countDie = 4;
        }
        panel = world.CreateObject("StatsTable");
        // Hidden from the start, and the references are set before it is first shown, as the
        // component looks for its other partners on the hero.
        panel->Activate(false);
        stats = panel->Add<StatsManager>();
        if (withHero) stats->warrior = hero;
        // Null when built without the manager.
        stats->_AdsManager = ads;
        for (LabelField f : kLabels) {
            UiText* t = world.CreateObject("Value", panel)->Add<UiText>();
            // A mark the component does not write itself, so an untouched label can be told from
            // one set to zero or to empty text.
            t->text.assign(1, '?');
            stats->*f = t;
        }
        Tick();
    }
    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            world.Tick(kFrame);
    }
    std::string Text(LabelField f) { return (stats->*f)->text; }
    void SetHero(float maxHealth, float damage, float speed, float interval, float crit, float luck,
                 int armor) {
        hero->maxHealth = maxHealth, hero->baseDamage = damage, hero->speed = speed;
        hero->startTimeBtwShots = interval, hero->CrititalRate = crit, hero->luck = luck, hero->armor = armor;
    }

    World world;
    Preferences prefs;
    SaveStore store;
    Input input;
    game::Warrior* hero = nullptr;
    game::SkillManager* skills = nullptr;
    game::RegenSystem* regen = nullptr;
    game::LevelSystem* levels = nullptr;
    game::ADSManager* ads = nullptr;
    Entity* panel = nullptr;
    StatsManager* stats = nullptr;
};

TEST_F(StatsPanel, ShownItListsTheHerosNumbersAndFindsItsPartnersOnTheHero) {
    Build();
    // The interval is the time between shots, so 0.8 must show as 1 / 0.8 = 1.25 attacks a second.
    SetHero(200, 20.4f, 6.256f, 0.8f, 0.07f, 0.05f, 3);
    // A share of maximum health: 0.005 x 200 = 1 HP a second.
    regen->healthRegen = 0.005f;
    levels->expReceived = 1.1f;
    skills->rangeMagnet = 2.5f;
    Tick();
    EXPECT_EQ(Text(&StatsManager::maxHealth), "?") << "hidden: nothing is written";

    panel->Activate(true);
    Tick();
    // Build() set neither of these two, so the component must have found them through the hero.
    EXPECT_EQ(stats->levelSystem.Get(), levels);
    EXPECT_EQ(stats->_regenSystem.Get(), regen);
    // Rounding shows in two places: 20.4 becomes 20 and 6.256 becomes 6.26. Critical rate and luck
    // are both shown in hundredths, but only the first has a percent sign.
    const std::pair<LabelField, const char*> expected[] = {
        {&StatsManager::maxHealth, "200"},  {&StatsManager::baseDamage, "20"},
        {&StatsManager::moveSpeed, "6.26"}, {&StatsManager::attackSpeed, "1.25"},
        {&StatsManager::critical, "7%"},    {&StatsManager::expGain, "X1.10"},
        {&StatsManager::regen, "1 HP/s"},   {&StatsManager::godHand, "2.5"},
        {&StatsManager::luck, "5"},         {&StatsManager::revive, "4"},
        {&StatsManager::armor, "3"},
    };
    for (const auto& [field, text] : expected)
        EXPECT_EQ(Text(field), text);
}

TEST_F(StatsPanel, NumbersFollowEveryChangeTheNextFrame) {
    Build();
    panel->Activate(true);
    SetHero(100, 20, 5, 1.2f, 0.2f, 0, 0);
    Tick();
    // 1 / 1.2 = 0.833.
    EXPECT_EQ(Text(&StatsManager::attackSpeed), "0.83");

    // A few cards, an item and a continue later.
    hero->maxHealth += 50;
    // The interval falls to 1.2 / 1.15 = 1.043, which shows as 0.96 attacks a second.
    hero->startTimeBtwShots /= 1.15f;
    hero->CrititalRate += 0.07f;
    hero->luck += 0.05f;
    levels->expReceived *= 1.1f;
    skills->rangeMagnet += 1;
    ads->countDie -= 1;
    hero->armor += 2;
    Tick();
    EXPECT_EQ(Text(&StatsManager::maxHealth), "150");
    EXPECT_EQ(Text(&StatsManager::attackSpeed), "0.96");
    EXPECT_EQ(Text(&StatsManager::critical), "27%");
    EXPECT_EQ(Text(&StatsManager::luck), "5");
    EXPECT_EQ(Text(&StatsManager::expGain), "X1.10");
    EXPECT_EQ(Text(&StatsManager::godHand), "1") << "no magnet power-up: the card gives the first unit";
    EXPECT_EQ(Text(&StatsManager::revive), "3");
    EXPECT_EQ(Text(&StatsManager::armor), "2");

    // Hidden again, it stops; shown, it catches up at once.
    panel->Activate(false);
    // Changed while hidden: the label must keep the old 2 until the panel is shown again.
    hero->armor = 9;
    Tick();
    EXPECT_EQ(Text(&StatsManager::armor), "2");
    panel->Activate(true);
    Tick();
    EXPECT_EQ(Text(&StatsManager::armor), "9");
}

TEST_F(StatsPanel, MissingPartnersLeaveTheirLabelsAlone) {
    // The hero object still exists; only the panel's reference to it is left empty.
    Build(/*withHero=*/false, /*withAds=*/false);
    panel->Activate(true);
    // Several frames, to show that missing partners do no harm on later frames either.
    Tick(3);
    for (LabelField f : kLabels)
        EXPECT_EQ(Text(f), "?");

    // A hero given later still shows; its partners were looked for before the first frame and stay empty.
    stats->warrior = hero;
    Tick();
    // Compared through the formatter, since this test does not set the hero's health itself.
    EXPECT_EQ(Text(&StatsManager::maxHealth), game::StatsText::MaxHealth(hero->maxHealth));
    EXPECT_EQ(Text(&StatsManager::regen), "?");
    EXPECT_EQ(Text(&StatsManager::expGain), "?");
    EXPECT_EQ(Text(&StatsManager::revive), "?");
}

} // namespace
