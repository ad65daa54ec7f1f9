// How a started game ends: at its --minutes limit (in a window and headless) and by SIGTERM or
// SIGINT it saves as the run's exits do and prints its summary; a headless run without a data
// directory leaves the player's own saves alone.
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "app/Session.h"
#include "engine/storage/SaveStore.h"

namespace {

namespace fs = std::filesystem;

fs::path FreshDir(const std::string& what) {
    const fs::path dir =
        fs::temp_directory_path() / ("hb-session-" + what + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    return dir;
}

struct Ended {
    int status = -1;
    std::string out;
};

// Runs one session to its end, with stdout captured; `whileRunning` runs beside it and is told when
// the session has ended.
Ended RunSession(const app::Options& options,
                 const std::function<void(const std::atomic<bool>& ended)>& whileRunning = {}) {
    Ended e;
    app::Session session(options);
    if (!session.Start()) return e;
    ::testing::internal::CaptureStdout();
    std::atomic<bool> ended{false};
    std::thread side;
    if (whileRunning) side = std::thread(whileRunning, std::cref(ended));
    e.status = session.Run();
    ended = true;
    if (side.joinable()) side.join();
    std::fflush(stdout);
    e.out = ::testing::internal::GetCapturedStdout();
    return e;
}

// The run's numbers from its summary line.
int SummaryNumber(const std::string& out, const std::string& name) {
    const size_t at = out.find(" " + name + " ", out.find("summary:"));
    return at == std::string::npos ? -1 : std::atoi(out.c_str() + at + name.size() + 2);
}

class EndAtTheLimit : public ::testing::TestWithParam<bool> {};

TEST_P(EndAtTheLimit, SavesTheGoldAndKillsAsTheExitButtonDoes) {
    const bool headless = GetParam();
    const fs::path dir = FreshDir(headless ? "limit-headless" : "limit-window");
    { engine::SaveStore(dir).SaveInt("gold", 500); }
    app::Options o;
    o.headless = headless;
    o.autoplay = true;
    o.seed = 4;
    o.minutes = headless ? 1.0 : 0.03; // a window runs in real time
    o.dataDir = dir.string();
    const Ended e = RunSession(o);
    ASSERT_EQ(e.status, 0) << e.out;
    engine::SaveStore save(dir);
    EXPECT_TRUE(save.KeyExists("enemydie")) << "the run's end saved";
    EXPECT_GE(save.LoadInt("gold"), 500);
    if (headless) {
        EXPECT_EQ(save.LoadInt("gold"), SummaryNumber(e.out, "gold")) << e.out;
        ASSERT_GT(SummaryNumber(e.out, "kills"), 100) << "enough kills to count: " << e.out;
        EXPECT_EQ(save.LoadInt("enemydie"), SummaryNumber(e.out, "kills"));
    }
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(WindowAndHeadless, EndAtTheLimit, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Headless" : "Window"; });

TEST(SessionStorage, AHeadlessRunWithoutADataDirectoryKeepsItsSavesInMemory) {
    const fs::path home = FreshDir("xdg");
    const char* before = std::getenv("XDG_DATA_HOME");
    const std::string saved = before ? before : "";
    ::setenv("XDG_DATA_HOME", home.c_str(), 1);
    app::Options o;
    o.headless = true;
    o.autoplay = true;
    o.minutes = 0.05;
    const Ended e = RunSession(o);
    if (before)
        ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(e.status, 0);
    EXPECT_NE(e.out.find("summary:"), std::string::npos);
    EXPECT_FALSE(fs::exists(home / "hordebreak")) << "nothing written where the player's saves live";
    fs::remove_all(home);
}

class StoppedBySignal : public ::testing::TestWithParam<int> {};

TEST_P(StoppedBySignal, EndsAsAWindowCloseSavingAndPrintingItsSummary) {
    const int signal = GetParam();
    const fs::path dir = FreshDir("signal-" + std::to_string(signal));
    app::Options o;
    o.headless = true;
    o.autoplay = true;
    o.minutes = 600; // far beyond the test: only the signal ends it
    o.dataDir = dir.string();
    const Ended e = RunSession(o, [signal](const std::atomic<bool>&) {
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        ::kill(::getpid(), signal);
    });
    EXPECT_EQ(e.status, 0);
    EXPECT_NE(e.out.find("summary: time "), std::string::npos) << e.out;
    EXPECT_TRUE(engine::SaveStore(dir).KeyExists("enemydie")) << "saved as a window close saves";
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(TermAndInt, StoppedBySignal, ::testing::Values(SIGTERM, SIGINT),
                         [](const auto& info) { return info.param == SIGTERM ? "Term" : "Int"; });

// A screenshot asked for after the first level-up, with nobody to pick a card: the clock stands on the
// cards, so the run stops with a note once the moment's length in frames has passed, instead of
// running for ever (a signal ends it if it does).
TEST(ScreenshotRun, NobodyPicksACardAndTheRunStopsWithANote) {
    const fs::path dir = FreshDir("shot-cards");
    app::Options o;
    o.screenshot = (dir / "late.png").string();
    o.screenshotAt = 90;
    o.seed = 1;
    o.hero = 2;
    o.map = 1;
    o.dataDir = dir.string();
    const Ended e = RunSession(o, [](const std::atomic<bool>& ended) {
        for (int i = 0; i < 1200 && !ended; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (!ended) ::kill(::getpid(), SIGTERM);
    });
    EXPECT_EQ(e.status, 0);
    EXPECT_NE(e.out.find("note: stopped after 90 s of frames"), std::string::npos) << e.out;
    EXPECT_NE(e.out.find("--autoplay"), std::string::npos) << e.out;
    fs::remove_all(dir);
}

} // namespace
