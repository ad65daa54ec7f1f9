// The menu's content: the hero cards agree with the hero's own class table, the power-up arrays
// have the sizes the shop indexes, the ad identifiers come from configuration, and the save notice
// names the copy that was moved aside.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "content/hero/HeroTuning.h"
#include "content/meta/AdConfig.h"
#include "content/meta/HeroRoster.h"
#include "content/meta/MetaTuning.h"
#include "content/meta/SaveNotice.h"
#include "engine/core/World.h"
#include "engine/storage/Preferences.h"
#include "game/hero/Warrior.h"

namespace {

// Compares the shipped content with the code and rules that depend on it. Hero cards are held
// against a live Warrior created for the same hero number, and power-up arrays against their own
// top levels. The ad settings and save notices are checked by feeding small inputs to the
// functions that parse or word them. The tests share no state, and the hero test is the one that
// needs a world.
TEST(HeroCards, ShowTheNumbersEachClassStartsWith) {
    for (int id = 0; id < 7; ++id) {
        engine::World world;
        engine::Preferences prefs;
        // The hero number is stored before the hero exists, so it is in place whenever the
        // component looks up its class.
        prefs.SetInt("IDChar", id);
        world.SetService(&prefs);
        engine::Entity* go = world.CreateObject("Character");
        // Kept inactive until speed and health are filled in, so that activation works from the
        // tuned values and not from the component's defaults.
        go->Activate(false);
        auto* hero = go->Add<game::Warrior>();
        hero->speed = content::kHero.speed;
        hero->maxHealth = content::kHero.maxHealth;
        go->Activate(true);
        const content::HeroCard& card = content::kHeroCards[static_cast<size_t>(id)];
        EXPECT_FLOAT_EQ(card.damage, hero->baseDamage) << card.name;
        EXPECT_FLOAT_EQ(card.maxHealth, hero->maxHealth) << card.name;
        EXPECT_FLOAT_EQ(card.speed, hero->speed) << card.name;
        EXPECT_FLOAT_EQ(card.attackInterval, hero->startTimeBtwShots) << card.name;
        // Heroes 0 to 4 are open from the start; 5 and 6 are locked.
        EXPECT_EQ(card.locked, id >= 5);
        // Locals die in reverse order, so the preferences go before the world. Clearing the
        // objects here lets them end while that service still exists.
        world.DestroyAllObjects();
    }
}

TEST(PowerUpTables, ArraysCoverEveryLevelAndFactorsStartNeutral) {
    const content::PowerUpDef d;
    struct Row {
        const char* name;
        int max;
        size_t prices, values; // values 0: the power-up grows by a fixed step
    };
    const Row rows[] = {
        {"damage", d.lv_BuffDamagesMax, d.price_BuffDamage.size(), d.damage.size()},
        {"atk_speed", d.lv_Buff_AtkSpeed_Max, d.price_Buff_AtkSpeed.size(), d.atk_speed.size()},
        {"MoveSpeed", d.lv_MoveSpeed_Max, d.price_MoveSpeed.size(), d.MoveSpeed.size()},
        {"HP", d.lv_HP_Max, d.price_HP.size(), d.HP.size()},
        {"FlowerBurds", d.lv_FlowerBurdsMax, d.price_FlowerBurds.size(), 0},
        {"Regen", d.lv_RegenMax, d.price_Regen.size(), 0},
        {"Reroll", d.lv_RerollMax, d.price_Reroll.size(), 0},
        {"GodHand", d.lv_GodHand_Max, d.price_GodHand.size(), 0},
        {"luck", d.lv_Luck_Max, d.price_Luck.size(), d.luck.size()},
        {"Revive", d.lv_Revive_Max, d.price_Revive.size(), d.Revive.size()},
        {"Armor", d.lv_Armor_Max, d.price_Armor.size(), d.Armor.size()}};
    for (const Row& r : rows) {
        EXPECT_TRUE(r.max == 2 || r.max == 3) << r.name;
        // Levels run from 0 to the top, so a top level of 3 needs at least four prices; spare
        // entries are allowed.
        EXPECT_GE(r.prices, static_cast<size_t>(r.max) + 1) << r.name;
        if (r.values) {
            // Value arrays must match exactly: entry 0 for the unbought state and one entry for
            // each level, so a top level of 2 means three values.
            EXPECT_EQ(r.values, static_cast<size_t>(r.max) + 1) << r.name;
        }
    }
    // Level 0 must change nothing: damage and attack speed are factors and start at 1, while the
    // rest are additions and start at 0.
    EXPECT_EQ(d.damage[0], 1.0f);
    EXPECT_EQ(d.atk_speed[0], 1.0f);
    EXPECT_EQ(d.MoveSpeed[0], 0.0f);
    EXPECT_EQ(d.HP[0], 0);
    EXPECT_EQ(d.luck[0], 0.0f);
    EXPECT_EQ(d.Revive[0], 0);
    EXPECT_EQ(d.Armor[0], 0);
    EXPECT_EQ(content::kContinue.countDie, 4);
    EXPECT_EQ(content::kContinue.timeBatu, 5.0f);
}

TEST(AdConfig, IdentifiersComeOnlyFromTheFile) {
    // A missing directory is not an error; it yields empty identifiers.
    const game::ads::AdIdentifiers none = content::LoadAdConfig("/nonexistent-hordebreak-dir");
    EXPECT_TRUE(none.gameId.empty() && none.rewardedAdUnitId.empty() && none.rewardedPlacement.empty() &&
                none.videoPlacement.empty());
    // The sample mixes a comment, padding around keys and values, a carriage return, a line
    // without an equals sign and an unknown key. The padded game_id line must give exactly
    // 1234567, and Rewarded must lose its carriage return; the odd lines must not disturb the four
    // known keys.
    const game::ads::AdIdentifiers ids = content::ParseAdConfig(
        "# test ids\n game_id = 1234567 \nrewarded_placement=Rewarded\r\nvideo_placement = video\n"
        "rewarded_ad_unit = unit/42\nno equals sign here\nmystery = 1\n");
    EXPECT_EQ(ids.gameId, "1234567");
    EXPECT_EQ(ids.rewardedPlacement, "Rewarded");
    EXPECT_EQ(ids.videoPlacement, "video");
    EXPECT_EQ(ids.rewardedAdUnitId, "unit/42");
}

TEST(SaveNotice, NamesOnlyACopyMadeDuringThisStart) {
    const std::set<std::filesystem::path> before{"/d/Save.db.corrupt-100"};
    // Same set before and after means nothing was moved aside in this start, even though an older
    // copy lies there.
    EXPECT_TRUE(content::NoticeFor(before, before).message.empty());
    const content::SaveNotice n =
        content::NoticeFor(before, {"/d/Save.db.corrupt-100", "/d/Save.db.corrupt-200"});
    EXPECT_EQ(n.message, "Save file could not be read; a fresh one was started; the old one is kept as "
                         "/d/Save.db.corrupt-200");
    EXPECT_FALSE(n.shown);
}

TEST(SaveNotice, SaysASessionWillNotBeSavedOnlyWhenAFileIsThereButNotInUse) {
    // The temporary stream closes at the end of the statement, so the file is on disk before the
    // first check.
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "hb-notice-Save.db";
    { std::ofstream(file) << "x"; }
    EXPECT_TRUE(content::UnsavedNotice(file, true).message.empty()) << "saving works";
    EXPECT_TRUE(content::UnsavedNotice(file.string() + ".absent", false).message.empty())
        << "nothing to keep";
    EXPECT_TRUE(content::UnsavedNotice({}, false).message.empty()) << "a store in memory by choice";
    const content::SaveNotice n = content::UnsavedNotice(file, false);
    // Searching backwards from position 0 can match at the very start only, which makes this a
    // prefix check.
    EXPECT_EQ(n.message.rfind("Save file could not be opened for saving", 0), 0u) << n.message;
    EXPECT_NE(n.message.find(file.string()), std::string::npos);
    std::filesystem::remove(file);
}

} // namespace
