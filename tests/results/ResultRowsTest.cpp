// The skill rows of the results screen: the skills that dealt damage lead, most first, with bars of
// their share of the best; the ones never used follow in panel order, dimmed.
#include <gtest/gtest.h>

#include "content/results/ResultLines.h"
#include "content/results/ResultRows.h"
#include "content/results/ResultsScreen.h"
#include "content/results/RunChart.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "game/results/Stat_Skill_Manager.h"

namespace {

using S = game::Stat_Skill_Manager;

// Builds the real results screen in a bare world, with just the counters behind it. Tests feed
// damage through the counters, call Result, and read positions, bar widths and veils back from the
// rows.
class ResultRowsTest : public ::testing::Test {
  protected:
    ResultRowsTest() {
        // The counters come first because WireResults ties the finished screen to them.
        stats = world.CreateObject("GameManager")->Add<S>();
        ui = content::BuildResultsScreen(world);
        content::WireResults(ui, *stats, {});
    }
    ~ResultRowsTest() override { world.DestroyAllObjects(); }

    // Finds a row by the counter it shows, since its place on the screen depends on the damage.
    // When none matches, the failure is recorded and the first row returned just to have a valid
    // reference, so the list must not be empty.
    const content::ResultRows::Row& RowOf(float S::*counter) {
        for (const auto& r : ui.rows->rows)
            if (r.counter == counter) return r;
        ADD_FAILURE() << "no row for the counter";
        return ui.rows->rows.front();
    }
    engine::Vec2 At(float S::*counter) {
        return RowOf(counter).row->Get<engine::RectTransform>()->anchoredPosition;
    }
    float Bar(float S::*counter) { return RowOf(counter).fill->Get<engine::RectTransform>()->sizeDelta.x; }
    bool Dimmed(float S::*counter) { return RowOf(counter).veil->IsSelfActive(); }

    engine::World world;
    S* stats = nullptr;
    content::ResultsScreenRefs ui;
};

TEST_F(ResultRowsTest, EveryLineHasARowWithItsLabel) {
    const auto& lines = content::ResultLines();
    ASSERT_EQ(ui.rows->rows.size(), lines.size());
    ASSERT_EQ(ui.lines.size(), lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        // Compares the objects and not their texts: the label the counters write to must be the
        // very one in the row.
        EXPECT_EQ((stats->*lines[i].label).Get(), ui.lines[i].Get()) << lines[i].prefix;
        EXPECT_TRUE(ui.rows->rows[i].counter == lines[i].counter) << lines[i].prefix;
    }
}

TEST_F(ResultRowsTest, MostDamageLeadsAndUnusedSkillsAreDimmed) {
    // Fed in neither rising nor falling order, so keeping the order of the calls would fail.
    stats->SkillMolotov(500);
    stats->SkillTornado(2000);
    stats->SkillWisp(1000);
    stats->Result();
    // One row down the column. y falls as rows go down, so the places are 0, -step, -2 * step.
    const float step = ui.rows->rowSize.y + ui.rows->gap;
    EXPECT_EQ(At(&S::DMG_Tornado).y, 0.0f);
    EXPECT_EQ(At(&S::DMG_Wisp).y, -step);
    EXPECT_EQ(At(&S::DMG_Molotov).y, -2 * step);
    EXPECT_EQ(At(&S::DMG_Boom).y, -3 * step) << "then the unused ones, in panel order";
    // Shares of the best skill, not of the total: 2000 / 2000, 1000 / 2000 and 500 / 2000.
    EXPECT_FLOAT_EQ(Bar(&S::DMG_Tornado), ui.rows->barWidth);
    EXPECT_FLOAT_EQ(Bar(&S::DMG_Wisp), ui.rows->barWidth * 0.5f);
    EXPECT_FLOAT_EQ(Bar(&S::DMG_Molotov), ui.rows->barWidth * 0.25f);
    EXPECT_FALSE(Dimmed(&S::DMG_Tornado));
    EXPECT_TRUE(Dimmed(&S::DMG_Boom));
    EXPECT_FALSE(RowOf(&S::DMG_Boom).fill->entity().IsSelfActive()) << "no bar without damage";
}

TEST_F(ResultRowsTest, RowsFillTheColumnsTopToBottom) {
    stats->Result();
    const auto& rows = ui.rows->rows;
    // Rounds up so that the last rows still get a place: 17 rows in 3 columns give (17 + 2) / 3 =
    // 6, filled as 6, 6 and 5.
    const int perColumn = static_cast<int>((rows.size() + ui.rows->columns - 1) / ui.rows->columns);
    const float colStep = ui.rows->rowSize.x + ui.rows->gap;
    for (size_t i = 0; i < rows.size(); ++i) {
        const engine::Vec2 at = rows[i].row->Get<engine::RectTransform>()->anchoredPosition;
        // The division is on integers, so the column changes once per full column. The index can
        // stand for the place because rows without damage keep panel order.
        EXPECT_EQ(at.x, static_cast<float>(static_cast<int>(i) / perColumn) * colStep) << i;
        EXPECT_TRUE(rows[i].veil->IsSelfActive()) << "a run without skill damage dims every row";
    }
}

TEST(ResultsLayout, TheChartStartsBelowTheSkillsWhateverTheColumns) {
    // Fewer columns make a taller grid, so one column is the hardest case for the chart.
    for (int columns : {1, 2, 3, 4}) {
        engine::World world;
        content::ResultsScreenDef def;
        def.columns = columns;
        const content::ResultsScreenRefs ui = content::BuildResultsScreen(world, def);
        const auto* grid = ui.rows->entity().Get<engine::RectTransform>();
        const auto* chart = ui.chart->entity().Get<engine::RectTransform>();
        // Both hang from the window's top edge by their own top edge.
        EXPECT_LT(chart->anchoredPosition.y, grid->anchoredPosition.y - grid->sizeDelta.y)
            << columns << " columns";
        world.DestroyAllObjects();
    }
}

} // namespace
