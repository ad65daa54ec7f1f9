// The run's per-minute record and the chart's columns over it, on a bare run manager whose clock and
// kills the test moves by hand.
#include <gtest/gtest.h>

#include "content/results/RunChart.h"
#include "engine/core/World.h"
#include "game/results/RunRecord.h"
#include "game/run/GameManager.h"

namespace {

class RunRecordTest : public ::testing::Test {
  protected:
    RunRecordTest() {
        engine::Entity* go = world.CreateObject("GameManager");
        gm = go->Add<game::GameManager>();
        record = go->Add<game::RunRecord>();
        record->gm = gm;
        world.Tick(0.02f);
    }
    ~RunRecordTest() override { world.DestroyAllObjects(); }
    // Moves the run clock to `t` in one frame with `kills` in total by then.
    void At(float t, int kills) {
        gm->enemyDie = kills;
        gm->time = t - 0.02f;
        world.Tick(0.02f);
    }

    engine::World world;
    game::GameManager* gm = nullptr;
    game::RunRecord* record = nullptr;
};

TEST_F(RunRecordTest, MinutesCloseOnTheRunClockEvenWhenAFramePassesSeveral) {
    At(59.5f, 10);
    EXPECT_TRUE(record->Minutes().empty());
    At(60.0f, 12);
    ASSERT_EQ(record->Minutes().size(), 1u);
    EXPECT_EQ(record->Minutes()[0].kills, 12);
    At(200.0f, 40); // a long pause of the clock's own: minutes 2 and 3 close at once
    ASSERT_EQ(record->Minutes().size(), 3u);
    EXPECT_EQ(record->Minutes()[1].kills, 28);
    EXPECT_EQ(record->Minutes()[2].kills, 0);
    EXPECT_EQ(record->Minutes()[2].totalKills, 40);
    At(230.0f, 55);
    EXPECT_EQ(record->Current().minute, 4);
    EXPECT_EQ(record->Current().kills, 15);
}

TEST_F(RunRecordTest, ChartColumnsMergeMinutesOfLongRuns) {
    struct Case {
        float clock;
        int maxColumns;
        int per;
        size_t columns;
    };
    // Each minute brings 10 kills; the minute in progress counts once a second of it has passed.
    const Case cases[] = {
        {0.5f, 10, 1, 0}, {61.5f, 10, 1, 2}, {600.0f, 10, 1, 10}, {1500.0f, 10, 3, 9}, {1530.0f, 10, 3, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clock);
        for (float t = 60; t <= c.clock; t += 60)
            At(t, static_cast<int>(t / 6));
        At(c.clock, static_cast<int>(c.clock / 6));
        int per = 0;
        const auto columns = content::RunChart::Columns(*record, c.maxColumns, &per);
        EXPECT_EQ(per, c.per);
        ASSERT_EQ(columns.size(), c.columns);
        int kills = 0;
        for (const auto& col : columns)
            kills += col.kills;
        EXPECT_EQ(kills, static_cast<int>(c.clock / 6)) << "every kill is in some column";
    }
}

} // namespace
