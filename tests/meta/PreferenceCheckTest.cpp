// The start's check of the stored choices: values the menus could never write are clamped into
// range (a hero or map out of the list falls back to the first choice) with a line naming the key, while
// everything the shop and menus do write is kept as it is.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "content/meta/PreferenceCheck.h"
#include "engine/storage/Preferences.h"

namespace {

struct OddValue {
    const char* key;
    bool isInt;
    float stored;
    float used;
};

TEST(PreferenceCheck, ClampsValuesTheMenusCannotWriteAndSaysSo) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const OddValue cases[] = {
        {"IDChar", true, 99, 0},         {"IDChar", true, -4, 0},
        {"SelectMap", true, 9, 0},       {"Gold", true, -7, 0},
        {"PW_HP", true, -1000, 0},       {"PW_Revive", true, 1000, 3},
        {"PW_Reroll", true, -3, 0},      {"PW_Godhand", true, 99999, 3},
        {"PW_Armor", true, 50, 3},       {"PW_Damage", false, 1e30f, 1.25f},
        {"PW_AtkSpeed", false, 0, 1},    {"PW_AtkSpeed", false, nan, 1},
        {"PW_MoveSpeed", false, -50, 0}, {"PW_Luck", false, 7, 0.1f},
        {"PW_Exp", false, -1, 0},        {"PW_Regen", false, 0.5f, 0.015f},
    };
    for (const OddValue& c : cases) {
        engine::Preferences prefs;
        if (c.isInt)
            prefs.SetInt(c.key, static_cast<int>(c.stored));
        else
            prefs.SetFloat(c.key, c.stored);
        const auto notes = content::CheckPreferences(prefs);
        ASSERT_EQ(1u, notes.size()) << c.key;
        EXPECT_NE(std::string::npos, notes[0].find(std::string("\"") + c.key + "\"")) << notes[0];
        if (c.isInt)
            EXPECT_EQ(static_cast<int>(c.used), prefs.GetInt(c.key)) << c.key;
        else
            EXPECT_FLOAT_EQ(c.used, prefs.GetFloat(c.key)) << c.key;
    }
}

TEST(PreferenceCheck, KeepsWhatTheMenusWriteAndLeavesAbsentKeysAbsent) {
    engine::Preferences prefs;
    // Every power-up at its top level, as the shop publishes them, and the last hero and map.
    prefs.SetInt("IDChar", 6);
    prefs.SetInt("SelectMap", 1);
    prefs.SetInt("Gold", 123456);
    prefs.SetFloat("PW_Damage", 1.25f);
    prefs.SetFloat("PW_AtkSpeed", 1.2f);
    prefs.SetFloat("PW_MoveSpeed", 1.0f);
    prefs.SetInt("PW_HP", 50);
    prefs.SetFloat("PW_Exp", 2 * 0.1f);
    prefs.SetFloat("PW_Regen", 3 * 0.005f);
    prefs.SetInt("PW_Reroll", 3);
    prefs.SetInt("PW_Godhand", 3);
    prefs.SetFloat("PW_Luck", 0.1f);
    prefs.SetInt("PW_Revive", 3);
    prefs.SetInt("PW_Armor", 3);
    EXPECT_TRUE(content::CheckPreferences(prefs).empty());
    EXPECT_FLOAT_EQ(3 * 0.005f, prefs.GetFloat("PW_Regen"));

    engine::Preferences fresh;
    EXPECT_TRUE(content::CheckPreferences(fresh).empty());
    EXPECT_FALSE(fresh.HasKey("PW_Damage"));
    EXPECT_FALSE(fresh.HasKey("IDChar"));
}

} // namespace
