#include "StorageTestSupport.h"

#include "engine/storage/FileAccess.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveStore.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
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
        // Commit reports false because nothing reached the disk, yet the batch stays visible: gold
        // reads 41 below, not 40.
        EXPECT_FALSE(tx.Commit());
    }
    {
        // Leaving the scope without Commit undoes the batch, so 999 gives way to the earlier 41.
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
    // A regular file cannot have children, so creating this path fails for root as well and the
    // test needs no skip.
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
    // Read and execute remain, so the directory can still be listed and entered while creating a
    // file in it fails. The is_empty check at the end relies on the read bit.
    std::filesystem::permissions(tmp.Path(),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    testing::internal::CaptureStderr();
    SaveStore store(tmp.Path());
    const std::string message = testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find("cannot be written"), std::string::npos) << message;
    ExpectSessionWorksInMemory(store);
    EXPECT_TRUE(std::filesystem::is_empty(tmp.Path()));
}

// Disk full in the middle of a session: the failing batch must not land half-way, the session
// goes on in memory, and the file keeps the last batch that committed. Runs in a child so that
// the file size limit standing in for a full disk stays there.
std::string LongKey(int i) {
    // Each key is over 900 bytes long, so the 40 keys of a batch hold more than 36,000 bytes of
    // text and the limit is reached after few batches.
    return "achievement." + std::to_string(i) + "." + std::string(900, 'x');
}
constexpr int kKeysPerBatch = 40;

// Runs only in the forked child and leaves through _exit, which skips the test framework's
// teardown and the store's destructor. The file therefore stays as the last write left it. Codes
// 10 to 15 tell the parent which step failed.
[[noreturn]] void FillUntilFull(const std::filesystem::path& dir, int reportFd, int stderrFd) {
    // Redirected before the store exists, so that its warnings reach the parent through the pipe.
    dup2(stderrFd, STDERR_FILENO);
    std::signal(SIGXFSZ, SIG_IGN); // writes past the limit fail with EFBIG instead of killing us
    // 262,144 bytes, applied to each file separately. Pipes are not subject to this limit, so
    // reporting to the parent still works afterwards.
    const rlimit limit{256 * 1024, 256 * 1024};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(10);
    SaveStore store(dir);
    if (!store.IsPersistent()) _exit(11);
    int committed = 0;
    int batch = 1;
    for (; batch < 10000; ++batch) {
        SaveStore::Transaction tx(store);
        for (int i = 0; i < kKeysPerBatch; ++i)
            store.SaveInt(LongKey(i), batch);
        store.SaveInt("batch", batch);
        if (!tx.Commit()) break;
        // Advances only after a successful commit, so on a failure in batch n it holds n - 1, the
        // value expected on disk.
        committed = batch;
    }
    if (store.IsPersistent()) _exit(12);            // never filled up
    if (store.LoadInt("batch") != batch) _exit(13); // memory must keep the session's values
    store.SaveInt("batch", batch + 1);              // and keep working
    if (store.LoadInt("batch") != batch + 1) _exit(14);
    if (write(reportFd, &committed, sizeof committed) != sizeof committed) _exit(15);
    _exit(0);
}

TEST(Unwritable, DiskFullMidSessionKeepsLastCommitAndGoesOnInMemory) {
    TempDir tmp;
    int report[2];
    int err[2];
    ASSERT_EQ(pipe(report), 0);
    ASSERT_EQ(pipe(err), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) FillUntilFull(tmp.Path(), report[1], err[1]);
    // The parent must drop its own write ends, or the read loop below would never see end of file.
    close(report[1]);
    close(err[1]);
    std::string childStderr;
    char buffer[512];
    // Drained before waitpid, since a child blocked on a full pipe would never exit.
    for (ssize_t n; (n = read(err[0], buffer, sizeof buffer)) > 0;)
        childStderr.append(buffer, n);
    int committed = -1;
    // If the child quits early, its write end closes and this read returns 0, which fails the
    // check instead of hanging.
    EXPECT_EQ(read(report[0], &committed, sizeof committed), static_cast<ssize_t>(sizeof committed));
    close(report[0]);
    close(err[0]);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status << "\n"
                                                               << childStderr;

    // One line only, although the child saves again after the failed commit: the fallback is
    // announced once.
    EXPECT_EQ(storage_test::CountLines(childStderr), 1) << childStderr;
    EXPECT_NE(childStderr.find("failed"), std::string::npos) << childStderr;
    EXPECT_NE(childStderr.find("kept in memory"), std::string::npos) << childStderr;
    // With no committed batch, the reopening below would have nothing to compare.
    ASSERT_GT(committed, 0);

    testing::internal::CaptureStderr();
    // The size limit died with the child, so this store opens normally. Every key must carry the
    // same batch number as "batch"; a mixture would mean that the failed batch landed in part.
    SaveStore store(tmp.Path());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(store.LoadInt("batch"), committed);
    for (int i = 0; i < kKeysPerBatch; ++i)
        ASSERT_EQ(store.LoadInt(LongKey(i)), committed) << i;
}

// A save the player can read but not write still loads; nothing on disk changes.
class ReadOnlySave : public ::testing::TestWithParam<bool> {};

TEST_P(ReadOnlySave, LoadsItsValuesAndStaysUntouched) {
    if (geteuid() == 0) GTEST_SKIP() << "root writes through permission bits";
    const bool directoryToo = GetParam();
    TempDir tmp;
    {
        // Closed before the permissions change, because they are checked when a file is opened and
        // an open handle would keep its write access.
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
    // Compared after the second store is destroyed, so that writes made while closing would show
    // up as well.
    EXPECT_EQ(ReadBytes(file), before);
}

INSTANTIATE_TEST_SUITE_P(FileOrDirectory, ReadOnlySave, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "FileAndDirectory" : "FileOnly");
                         });

} // namespace

// A save this user may not open is not damaged: it stays where it is, byte for byte, the session
// runs in memory and says so, and once access is given back the old values are all there.
TEST(Unwritable, ASaveThatMayNotBeOpenedIsLeftAloneNotMovedAside) {
    TempDir tmp;
    {
        SaveStore store(tmp.Path());
        store.SaveInt("gold", 1000);
    }
    const auto file = tmp.Path() / "Save.db";
    const std::string before = ReadBytes(file);
    // Root reads through permission bits: stand the refusal in at the storage's own open.
    const bool asRoot = geteuid() == 0;
    if (asRoot) {
        static std::filesystem::path refused;
        refused = file;
        engine::SetReadOpenProbe([](const std::filesystem::path& p) { return p == refused ? EACCES : 0; });
    } else {
        std::filesystem::permissions(file, std::filesystem::perms::none);
    }
    testing::internal::CaptureStderr();
    {
        SaveStore store(tmp.Path());
        const std::string message = testing::internal::GetCapturedStderr();
        EXPECT_NE(message.find("cannot be opened"), std::string::npos) << message;
        EXPECT_NE(message.find("not corrupt"), std::string::npos) << message;
        EXPECT_EQ(storage_test::CountLines(message), 1) << message;
        EXPECT_FALSE(store.IsPersistent());
        ExpectSessionWorksInMemory(store);
    }
    if (asRoot)
        engine::SetReadOpenProbe(nullptr);
    else
        std::filesystem::permissions(file, std::filesystem::perms::owner_read |
                                               std::filesystem::perms::owner_write);
    for (const auto& entry : std::filesystem::directory_iterator(tmp.Path()))
        EXPECT_EQ(entry.path().filename().string().find(".corrupt-"), std::string::npos) << entry.path();
    EXPECT_EQ(ReadBytes(file), before) << "never written over";
    EXPECT_EQ(SaveStore(tmp.Path()).LoadInt("gold"), 1000);
}
