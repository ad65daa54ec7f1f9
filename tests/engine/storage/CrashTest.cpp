// Kills a writing process at random moments and checks what the next start finds.
#include "StorageTestSupport.h"

#include "engine/storage/Preferences.h"
#include "engine/storage/SaveStore.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <poll.h>
#include <random>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using engine::Preferences;
using engine::SaveStore;

constexpr int kBatchKeys = 20;
constexpr int kRounds = 8;
constexpr int kChildIterationCap = 20000; // the child stops by itself if the parent is gone
constexpr int kReportTimeoutMs = 30000;

int SlotValue(int counter, int slot) {
    return counter * 31 + slot;
}

// Child side: one batch of ~20 keys and one preference a step, reporting each step only after
// both committed. Never returns.
[[noreturn]] void RunWriter(const std::filesystem::path& dir, int reportFd) {
    SaveStore save(dir);
    Preferences prefs(dir);
    int counter = save.LoadInt("counter");
    for (int step = 0; step < kChildIterationCap; ++step) {
        ++counter;
        SaveStore::Transaction tx(save);
        save.SaveInt("counter", counter);
        for (int slot = 0; slot < kBatchKeys; ++slot)
            save.SaveInt("slot" + std::to_string(slot), SlotValue(counter, slot));
        save.SaveFloat("pair.half", counter * 0.5f);
        save.SaveBool("pair.odd", counter % 2 == 1);
        if (!tx.Commit()) _exit(3);
        prefs.SetInt("prefs.counter", counter);
        if (!prefs.IsPersistent()) _exit(4);
        if (write(reportFd, &counter, sizeof counter) != sizeof counter) _exit(5);
    }
    _exit(0);
}

// Parent side of one child: reads its reports, kills it, and reaps it on every exit path.
class WriterProcess {
  public:
    explicit WriterProcess(const std::filesystem::path& dir) {
        int fds[2];
        if (pipe(fds) != 0) return;
        m_pid = fork();
        if (m_pid == 0) {
            close(fds[0]);
            RunWriter(dir, fds[1]);
        }
        close(fds[1]);
        m_readFd = fds[0];
    }
    ~WriterProcess() {
        Kill();
        if (m_readFd >= 0) close(m_readFd);
    }

    bool Started() const { return m_pid > 0 && m_readFd >= 0; }
    int LastReported() const { return m_lastReported; }

    /// Waits for `count` more reports; false on timeout or early exit.
    bool AwaitReports(int count) {
        for (int i = 0; i < count; ++i)
            if (!ReadReport(kReportTimeoutMs)) return false;
        return true;
    }

    /// SIGKILLs the child, then takes every report it made before dying. Returns true when the
    /// kill is what ended it.
    bool Kill() {
        if (m_pid <= 0) return false;
        kill(m_pid, SIGKILL);
        int status = 0;
        while (waitpid(m_pid, &status, 0) < 0 && errno == EINTR) {
        }
        m_pid = -1;
        while (ReadReport(0)) {
        }
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

  private:
    bool ReadReport(int timeoutMs) {
        pollfd pfd{m_readFd, POLLIN, 0};
        if (poll(&pfd, 1, timeoutMs) <= 0) return false;
        int value = 0;
        if (read(m_readFd, &value, sizeof value) != sizeof value) return false;
        m_lastReported = value;
        return true;
    }

    pid_t m_pid = -1;
    int m_readFd = -1;
    int m_lastReported = 0;
};

TEST(Crash, KilledWriterLeavesLastCommitReadable) {
    storage_test::TempDir dir;
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    int lastReported = 0;

    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // Round 0 may die before its first commit, even while creating the files.
        const int reportsBeforeKill = std::uniform_int_distribution<int>(round == 0 ? 0 : 1, 40)(rng);
        const int extraMicros = std::uniform_int_distribution<int>(0, 3000)(rng);
        {
            WriterProcess writer(dir.Path());
            ASSERT_TRUE(writer.Started());
            ASSERT_TRUE(writer.AwaitReports(reportsBeforeKill)) << "the writer stopped reporting";
            usleep(static_cast<useconds_t>(extraMicros));
            ASSERT_TRUE(writer.Kill()) << "the writer exited on its own";
            if (writer.LastReported() != 0) lastReported = writer.LastReported();
        }

        testing::internal::CaptureStderr();
        SaveStore save(dir.Path());
        Preferences prefs(dir.Path());
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "a kill must never look like corruption";
        ASSERT_TRUE(save.IsPersistent());

        const int counter = save.LoadInt("counter");
        EXPECT_GE(counter, lastReported);
        EXPECT_LE(counter, lastReported + 1); // committed, killed before it could report
        for (int slot = 0; slot < kBatchKeys; ++slot)
            ASSERT_EQ(save.LoadInt("slot" + std::to_string(slot), -1),
                      counter == 0 ? -1 : SlotValue(counter, slot))
                << "slot " << slot << " is from another batch than counter " << counter;
        EXPECT_EQ(save.LoadFloat("pair.half", -1.0f), counter == 0 ? -1.0f : counter * 0.5f);
        EXPECT_EQ(save.LoadBool("pair.odd"), counter % 2 == 1);

        const int prefsCounter = prefs.GetInt("prefs.counter");
        EXPECT_GE(prefsCounter, lastReported);
        EXPECT_TRUE(prefsCounter == counter || prefsCounter == counter - 1)
            << prefsCounter << " vs " << counter;
    }
    EXPECT_GT(lastReported, 0);
    EXPECT_TRUE(storage_test::MovedAside(dir.Path(), "Save.db.corrupt").empty());
    EXPECT_TRUE(storage_test::MovedAside(dir.Path(), "Preferences.db.corrupt").empty());
}

} // namespace
