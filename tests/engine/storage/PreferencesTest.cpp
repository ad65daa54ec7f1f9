/*
 * Writes preferences through one object, destroys it and reads them through a second one on the
 * same directory, so the checked values come from the file and not from memory. The tests cover
 * persistence, defaults, conversion between types and sharing the directory with the save store.
 * The last one uses an object that has no file at all.
 */
#include "StorageTestSupport.h"

#include "engine/storage/Preferences.h"
#include "engine/storage/SaveStore.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using engine::Preferences;
using storage_test::TempDir;

class PreferencesTest : public ::testing::Test {
  protected:
    TempDir m_dir;
};

TEST_F(PreferencesTest, ValuesSurviveReopenWithoutSave) {
    {
        Preferences prefs(m_dir.Path());
        ASSERT_TRUE(prefs.IsPersistent());
        EXPECT_EQ(prefs.FilePath(), m_dir.Path() / "Preferences.db");
        prefs.SetInt("hero", 3);
        prefs.SetInt("hero", 4);
        prefs.SetFloat("volume", 0.35f);
        prefs.SetFloat("sensitivity", std::numeric_limits<float>::infinity());
        // No Save(): write-through is what keeps a value through a crash.
    }
    Preferences prefs(m_dir.Path());
    EXPECT_EQ(prefs.GetInt("hero"), 4);
    // Exact comparison is intended: a float must come back unchanged, not merely close.
    EXPECT_EQ(prefs.GetFloat("volume"), 0.35f);
    EXPECT_EQ(prefs.GetFloat("sensitivity"), std::numeric_limits<float>::infinity());
    EXPECT_TRUE(prefs.Save());
}

TEST_F(PreferencesTest, AbsentDeletedAndCaseVariantKeysReadDefaults) {
    {
        Preferences prefs(m_dir.Path());
        prefs.SetInt("Gold", 10);
        prefs.SetInt("temp", 1);
        prefs.DeleteKey("temp");
    }
    Preferences prefs(m_dir.Path());
    EXPECT_TRUE(prefs.HasKey("Gold"));
    EXPECT_EQ(prefs.GetInt("Gold"), 10);
    // Two keys differ from "Gold" only in case, one was deleted and one never written; all four
    // must act as absent.
    for (const char* key : {"gold", "GOLD", "temp", "missing"}) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(prefs.HasKey(key));
        EXPECT_EQ(prefs.GetInt(key), 0);
        EXPECT_EQ(prefs.GetInt(key, 9), 9);
        EXPECT_EQ(prefs.GetFloat(key), 0.0f);
        EXPECT_EQ(prefs.GetFloat(key, 0.5f), 0.5f);
    }
}

TEST_F(PreferencesTest, KeyHoldsOneValueReadableAsEitherType) {
    {
        Preferences prefs(m_dir.Path());
        prefs.SetFloat("zoom", 1.5f);
        prefs.SetInt("zoom", 2); // replaces the float
        prefs.SetFloat("speed", 2.75f);
        prefs.SetFloat("broken", std::numeric_limits<float>::quiet_NaN());
    }
    Preferences prefs(m_dir.Path());
    // The later integer 2 is read as 2.0; a float stored separately would still give 1.5.
    EXPECT_EQ(prefs.GetFloat("zoom"), 2.0f);
    EXPECT_EQ(prefs.GetInt("zoom"), 2);
    // 2.75 is rounded to the nearest integer, where truncation would give 2.
    EXPECT_EQ(prefs.GetInt("speed"), 3);
    EXPECT_TRUE(std::isnan(prefs.GetFloat("broken")));
    // NaN has no integer value, so the caller's default comes back although the key exists.
    EXPECT_EQ(prefs.GetInt("broken", 8), 8);
}

// Both files live in one directory; neither may read or clobber the other's keys.
TEST_F(PreferencesTest, SharesTheDirectoryWithTheSaveStore) {
    {
        // Both stores are open at the same time and use the same key, so a shared table would show
        // up as a wrong value below.
        Preferences prefs(m_dir.Path());
        engine::SaveStore save(m_dir.Path());
        prefs.SetInt("gold", 1);
        save.SaveInt("gold", 2);
    }
    Preferences prefs(m_dir.Path());
    engine::SaveStore save(m_dir.Path());
    EXPECT_EQ(prefs.GetInt("gold"), 1);
    EXPECT_EQ(save.LoadInt("gold"), 2);
}

TEST(PreferencesMemory, DefaultPreferencesWorkWithoutAFile) {
    Preferences prefs;
    prefs.SetInt("a", 1);
    EXPECT_EQ(prefs.GetInt("a"), 1);
    // False says that nothing reached a disk; the value itself stays readable in memory.
    EXPECT_FALSE(prefs.Save());
    EXPECT_FALSE(prefs.IsPersistent());
}

} // namespace
