#include "StorageTestSupport.h"

#include "engine/storage/Preferences.h"
#include "engine/storage/SaveStore.h"

#include <gtest/gtest.h>

#include <string>
#include <unistd.h>

namespace {

using engine::SaveStore;
using storage_test::ReadBytes;
using storage_test::TempDir;

// What a player can still do when nothing can be saved: play the session with working values.
void ExpectSessionWorksInMemory(SaveStore& store) {
    EXPECT_FALSE(store.IsPersistent());
    store.SaveInt("gold", 40);
    store.SaveFloat("volume", 0.5f);
    {
        SaveStore::Transaction tx(store);
        store.SaveInt("gold", 41);
        store.SaveBool("won", true);
        EXPECT_FALSE(tx.Commit());
    }
    {
        SaveStore::Transaction tx(store);
        store.SaveInt("gold", 999);
    } // rolled back in memory too
    EXPECT_EQ(store.LoadInt("gold"), 41);
    EXPECT_TRUE(store.LoadBool("won"));
    EXPECT_EQ(store.LoadFloat("volume"), 0.5f);
}

TEST(Unwritable, DirectoryThatCannotBeCreatedRunsInMemory) {
    TempDir tmp;
    const auto blocker = tmp.Path() / "blocker";
    storage_test::WriteBytes(blocker, "a file where a folder should be");
    const auto dir = blocker / "hordebreak";

    testing::internal::CaptureStderr();
    SaveStore store(dir);
    engine::Preferences prefs(dir);
    const std::string message = testing::internal::GetCapturedStderr();
    EXPECT_EQ(storage_test::CountLines(message), 2) << message; // one line per store
    EXPECT_NE(message.find("cannot create data directory " + dir.string()), std::string::npos) << message;
    EXPECT_NE(message.find("will not be saved"), std::string::npos) << message;

    ExpectSessionWorksInMemory(store);
    prefs.SetInt("hero", 2);
    EXPECT_EQ(prefs.GetInt("hero"), 2);
    EXPECT_FALSE(prefs.Save());
    EXPECT_EQ(ReadBytes(blocker), "a file where a folder should be");
}

// procfs refuses new files even to root, which ignores permission bits.
TEST(Unwritable, DirectoryThatRefusesNewFilesRunsInMemory) {
    testing::internal::CaptureStderr();
    SaveStore store("/proc/self");
    const std::string message = testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find("/proc/self/Save.db cannot be written"), std::string::npos) << message;
    ExpectSessionWorksInMemory(store);
}

TEST(Unwritable, ReadOnlyDirectoryRunsInMemory) {
    if (geteuid() == 0) GTEST_SKIP() << "root writes through permission bits";
    TempDir tmp;
    std::filesystem::permissions(tmp.Path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    testing::internal::CaptureStderr();
    SaveStore store(tmp.Path());
    const std::string message = testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find("cannot be written"), std::string::npos) << message;
    ExpectSessionWorksInMemory(store);
    EXPECT_TRUE(std::filesystem::is_empty(tmp.Path()));
}

// A save the player can read but not write still loads; nothing on disk changes.
class ReadOnlySave : public ::testing::TestWithParam<bool> {};

TEST_P(ReadOnlySave, LoadsItsValuesAndStaysUntouched) {
    if (geteuid() == 0) GTEST_SKIP() << "root writes through permission bits";
    const bool directoryToo = GetParam();
    TempDir tmp;
    {
        SaveStore store(tmp.Path());
        store.SaveInt("gold", 77);
    }
    const auto file = tmp.Path() / "Save.db";
    std::filesystem::permissions(file, std::filesystem::perms::owner_read);
    if (directoryToo)
        std::filesystem::permissions(tmp.Path(),
                                     std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const std::string before = ReadBytes(file);

    testing::internal::CaptureStderr();
    {
        SaveStore store(tmp.Path());
        const std::string message = testing::internal::GetCapturedStderr();
        EXPECT_NE(message.find("cannot be written"), std::string::npos) << message;
        EXPECT_EQ(store.LoadInt("gold"), 77);
        ExpectSessionWorksInMemory(store);
    }
    EXPECT_EQ(ReadBytes(file), before);
}

INSTANTIATE_TEST_SUITE_P(FileOrDirectory, ReadOnlySave, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "FileAndDirectory" : "FileOnly");
                         });

} // namespace
