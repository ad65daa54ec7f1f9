// The session's record of its runs on the real run scene: a trace row each game minute and one at
// a fall, and attempts that add up across a restart instead of starting the count again.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/autoplay/AutoPlayer.h"
#include "content/runlog/AttemptReport.h"
#include "content/runlog/RunRecorder.h"
#include "content/runlog/TraceFile.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "game/hero/Warrior.h"
#include "game/run/GameManager.h"
#include "support/RealRun.h"

namespace {

namespace fs = std::filesystem;

// Returns the lines without their line ends. A file that cannot be opened gives an empty vector,
// not an error, so callers check for that before indexing.
std::vector<std::string> Lines(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

class RunRecorderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's files;
        // the directory is emptied first in case an earlier process had the same id.
        dir = fs::temp_directory_path() / ("hb-runlog-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        content::BootOptions boot;
        boot.map = 1;
        boot.hero = 0;
        boot.addPlayer = app::AttachAutoPlayer; // picks the cards and continues after the fall
        std::string error;
        ASSERT_TRUE(trace.Open((dir / "trace.csv").string(), error)) << error;
        // Every row goes both to memory and to the file, so a test can compare the two. The
        // callback is set before the boot, so it is in place from the first frame.
        recorder.onRow = [this](const content::TraceRow& row) {
            rows.push_back(row);
            trace.Write(row);
        };
        platform = test_support::BootRun(
            boot, dir / "data", test_support::RunSetup().BeforeStart([this](engine::Platform& p) {
                p.world().SetService(&recorder);
                // The hook reads the platform member when it is called, and that member is empty
                // until BootRun returns, so no frame may end before then.
                p.afterFrame = [this] {
                    recorder.Observe(platform->world(), platform->Frames(), platform->FrameSeconds());
                };
            }));
        ASSERT_TRUE(platform);
    }
    void TearDown() override {
        // The platform must go first: its frame hook points at the recorder, and it was booted on
        // a data directory inside the one removed next.
        platform.reset();
        fs::remove_all(dir);
    }
    // Takes a point on the world's clock, not a length of time; callers that want a span add it to
    // the current time.
    void RunTo(double seconds) {
        engine::World& w = platform->world();
        platform->Run([&] { return w.time().time >= seconds; });
    }
    // The way an enemy's last hit ends it.
    void Fall() {
        auto* hero = platform->world().FindByTag("Player")->Get<game::Warrior>();
        hero->curHealth = 1;
        hero->isTakedamage = hero->canTakedamage = false; // not inside the guard after an enemy's hit
        hero->TakeDamage(100000);
        // One more second of frames lets the recorder see the fall and the built-in player
        // continue the run.
        RunTo(platform->world().time().time + 1);
    }

    fs::path dir;
    std::unique_ptr<engine::Platform> platform;
    content::RunRecorder recorder;
    content::TraceFile trace;
    std::vector<content::TraceRow> rows;
};

// Running to 125 s with a fall just after 90 s should give three rows in this order: minute one,
// the fall, minute two.
TEST_F(RunRecorderTest, TraceHasARowEachMinuteAndOneAtTheFall) {
    RunTo(90);
    Fall();
    RunTo(125);
    // The trace is still open here, so a row held back in a buffer would be missing from these
    // lines.
    const std::vector<std::string> lines = Lines(dir / "trace.csv");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(
        lines[0],
        "time_s,living,near_hero,kills,level,hero_health,gems,bosses,burst_interval,frame_ms,gold,loot");
    ASSERT_EQ(lines.size(), rows.size() + 1) << "every row reaches the file at once";
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_DOUBLE_EQ(rows[0].time_s, 60);
    EXPECT_TRUE(rows[1].fall);
    EXPECT_GT(rows[1].time_s, 90);
    EXPECT_LE(rows[1].hero_health, 0);
    EXPECT_DOUBLE_EQ(rows[2].time_s, 120);
    EXPECT_GT(rows[2].hero_health, 0) << "the built-in player continued";
    for (const content::TraceRow& r : rows) {
        EXPECT_GT(r.living, 0);
        EXPECT_LE(r.near_hero, r.living);
        EXPECT_GT(r.frame_ms, 0);
    }
    EXPECT_LE(rows[2].burst_interval, rows[0].burst_interval) << "level-ups only shorten the burst interval";
    EXPECT_LE(rows[0].kills, rows[2].kills);
    EXPECT_EQ(lines[1], content::TraceLine(rows[0]));
    // Continuing after a fall stays within the same attempt; the fall is only noted in its list of
    // times.
    ASSERT_EQ(recorder.Attempts().size(), 1u);
    EXPECT_EQ(recorder.Attempts()[0].fallTimes.size(), 1u);
}

TEST_F(RunRecorderTest, ARestartIsANewAttemptAndTheTotalsKeepTheFirst) {
    RunTo(70);
    Fall();
    ASSERT_EQ(recorder.Attempts().size(), 1u);
    // A copy, so it keeps the values from before the restart while the recorder goes on counting.
    const content::AttemptTally first = recorder.Attempts()[0];
    EXPECT_GT(first.kills, 0);
    EXPECT_GT(first.spawned, 0);
    game::GameManager::gm->RestartGame();
    RunTo(platform->world().time().time + 40);
    ASSERT_EQ(recorder.Attempts().size(), 2u);
    const content::AttemptTally& second = recorder.Attempts()[1];
    // The start is on the session's clock, at least 70 s after the first attempt's, while the
    // length counts only the 40 s or so since the restart.
    EXPECT_GE(second.startedAt, first.startedAt + 70);
    EXPECT_LT(second.seconds, 41) << "the new attempt runs its own clock";
    const content::AttemptTally all = recorder.Totals();
    // The first attempt is read again instead of taken from the copy, so the sum holds even if its
    // tally moved after the copy was made.
    EXPECT_EQ(all.kills, recorder.Attempts()[0].kills + second.kills);
    EXPECT_EQ(all.spawned, recorder.Attempts()[0].spawned + second.spawned);
    EXPECT_EQ(all.fallTimes.size(), 1u);
    const std::string report = content::DescribeAttempts(recorder);
    // The first attempt is not a restart, so two attempts count as one restart.
    EXPECT_NE(report.find("attempts: 2 (restarts 1) falls 1"), std::string::npos) << report;
    EXPECT_NE(report.find("all attempts: time "), std::string::npos) << report;
    // The second attempt lasts about 40 s, so its minutes must read 0; the seconds are left open.
    EXPECT_NE(report.find("last attempt: time 0:"), std::string::npos) << report;
}

// Gold picked up and loot left lying, so that a run poor in gold shows whether it found none or
// walked past it.
TEST_F(RunRecorderTest, RowsCountTheGoldPickedUpAndTheLootLeftLying) {
    RunTo(20);
    engine::World& w = platform->world();
    // The loot goes 40 across and 30 up from this position, which is 50 units away.
    const engine::Vec2 hero = w.FindByTag("Player")->transform.Position().xy();
    // Far beyond the built-in player's reach for pickups: both stay where they are.
    for (const char* name : {"chest_Gold", "Item_GoldBag"})
        w.pool().Take(w.FindTemplate(name), engine::Vec3{hero.x + 40, hero.y + 30, 0},
                      engine::Quat::Identity());
    game::GameManager::gm->gold += 77;
    RunTo(61);
    ASSERT_EQ(rows.size(), 1u);
    // Lower bounds, because the built-in player may earn gold of its own and enemies may leave
    // other loot beside the two placed items.
    EXPECT_GE(rows[0].gold, 77);
    EXPECT_GE(rows[0].loot, 2);
    EXPECT_EQ(rows[0].gold, recorder.Attempts()[0].goldEarned);
    game::GameManager::gm->RestartGame();
    RunTo(121);
    ASSERT_EQ(rows.size(), 2u);
    ASSERT_EQ(recorder.Attempts().size(), 2u);
    EXPECT_EQ(rows[1].gold, recorder.Attempts()[1].goldEarned) << "a new attempt counts its own gold";
}

// The parent directory does not exist, so Open must return false, stay closed and name the path in
// its message.
TEST(TraceFileTest, AnUnwritablePathSaysWhy) {
    content::TraceFile trace;
    std::string error;
    EXPECT_FALSE(trace.Open("/nonexistent-dir/trace.csv", error));
    EXPECT_FALSE(trace.IsOpen());
    EXPECT_NE(error.find("/nonexistent-dir/trace.csv"), std::string::npos) << error;
}

} // namespace
