#pragma once
// The results screen's chart of the run, drawn from its RunRecord each time the screen opens: one
// bar per minute for the kills of that minute, a dot per minute for the level, and a red rule with a
// skull at each moment a boss came.
#include <vector>

#include "engine/core/Entity.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

namespace game {
class RunRecord;
}

namespace content {

/// Colours of the chart.
struct RunChartDef {
    engine::Color kills = engine::Color::Hex(0x5B7CFA);
    engine::Color level = engine::Color::Hex(0x7FE3FF);
    engine::Color boss = engine::Color::Hex(0xFF5A4A);
    const char* bossIcon = "icon_skull";
    /// Columns are never drawn narrower than this (reference px); longer runs merge minutes.
    float minColumn = 10;
};

class RunChart : public engine::Behaviour<RunChart> {
  public:
    engine::Ref<game::RunRecord> record;
    /// The plot area; the bars, dots and rules are its children, from its bottom-left.
    engine::Ref<engine::Entity> plot;
    engine::Ref<engine::UiText> killsScale, levelScale, endLabel, empty;
    RunChartDef def;

    void OnActivate() override;
    /// Redraws from the record as it stands.
    void Draw();

    /// One column of the chart: the minutes it covers merged (kills summed, the last level kept).
    struct Column {
        int kills = 0;
        int level = 1;
    };
    /// The record's minutes (the one in progress too) in at most `maxColumns` columns.
    static std::vector<Column> Columns(const game::RunRecord& record, int maxColumns, int* minutesPerColumn);

  private:
    std::vector<engine::Ref<engine::UiImage>> m_bars, m_dots, m_rules, m_skulls;
    engine::UiImage* Take(std::vector<engine::Ref<engine::UiImage>>& pool, size_t index, const char* name);
    void HideFrom(std::vector<engine::Ref<engine::UiImage>>& pool, size_t index);
};

} // namespace content
