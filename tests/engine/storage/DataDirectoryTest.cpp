/*
 * Checks how the data directory is chosen from an override or the environment, and how it is
 * created on disk. Changes to the environment go through a scoped guard that restores the old
 * value, so one test does not affect the next.
 */
#include "StorageTestSupport.h"

#include "engine/storage/DataDirectory.h"
#include "engine/storage/SaveStore.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

using engine::DataDirectory;
using storage_test::TempDir;

// Restores one environment variable when the test ends.
class ScopedEnv {
  public:
    // A null value unsets the variable. The old value is copied first, because setenv may
    // invalidate the pointer that getenv returned.
    ScopedEnv(const char* name, const char* value) : m_name(name) {
        if (const char* old = std::getenv(name)) m_old = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (m_old)
            setenv(m_name, m_old->c_str(), 1);
        else
            unsetenv(m_name);
    }

  private:
    // Only the pointer is kept, so the name must outlive the guard; string literals do.
    const char* m_name;
    // Empty means the variable was not set, which differs from being set to an empty string.
    std::optional<std::string> m_old;
};

TEST(DataDirectory, DefaultFollowsXdgThenHome) {
    ScopedEnv home("HOME", "/home/player");
    {
        ScopedEnv xdg("XDG_DATA_HOME", "/data/xdg");
        EXPECT_EQ(DataDirectory::Default(), "/data/xdg/hordebreak");
    }
    // Unset, empty and relative values all fall back to HOME. The cast gives the list one element
    // type, which a bare nullptr would prevent.
    for (const char* ignored : {static_cast<const char*>(nullptr), "", "relative/dir"}) {
        ScopedEnv xdg("XDG_DATA_HOME", ignored);
        EXPECT_EQ(DataDirectory::Default(), "/home/player/.local/share/hordebreak")
            << (ignored ? ignored : "(unset)");
    }
}

TEST(DataDirectory, OverrideWinsWhenGiven) {
    ScopedEnv xdg("XDG_DATA_HOME", "/data/xdg");
    EXPECT_EQ(DataDirectory::Resolve("/tmp/custom"), "/tmp/custom");
    EXPECT_EQ(DataDirectory::Resolve(""), "/data/xdg/hordebreak");
}

TEST(DataDirectory, StoreCreatesMissingDirectoryWithParents) {
    TempDir tmp;
    const auto dir = tmp.Path() / "a" / "b" / "hordebreak";
    {
        engine::SaveStore store(dir);
        ASSERT_TRUE(store.IsPersistent());
        store.SaveInt("gold", 3);
    }
    EXPECT_TRUE(std::filesystem::is_regular_file(dir / "Save.db"));
    engine::SaveStore store(dir);
    EXPECT_EQ(store.LoadInt("gold"), 3);
}

TEST(DataDirectory, CreateReportsWhyItFailed) {
    TempDir tmp;
    storage_test::WriteBytes(tmp.Path() / "file", "x");
    std::string error;
    // Nothing can be created below a regular file.
    EXPECT_FALSE(DataDirectory::Create(tmp.Path() / "file" / "sub", error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(DataDirectory::Create(tmp.Path() / "file", error));
    EXPECT_TRUE(DataDirectory::Create(tmp.Path(), error));
}

} // namespace
