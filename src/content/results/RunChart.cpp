/*
 * Turns a run record into bars, level dots and boss markers inside the plot area. Activation
 * triggers Draw, which asks Columns for the merged minutes, scales them to the plot and places
 * images from four pools. The pools grow on demand and are kept between draws, so a redraw
 * repositions existing images and hides the surplus. Columns reads nothing but the record, so its
 * merging does not depend on any UI.
 */
#include "content/results/RunChart.h"

#include <algorithm>
#include <string>

#include "content/ui/UiKit.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "game/results/RunRecord.h"

namespace content {

namespace {

constexpr float kDot = 8;
constexpr float kSkull = 18;

// Activating here undoes an earlier HideFrom, so a pooled image shows again as soon as it is
// placed.
void Put(engine::UiImage* image, engine::Vec2 at, engine::Vec2 size) {
    if (auto* rt = image->entity().Get<engine::RectTransform>()) rt->Place(ui::kBottomLeft, at, size);
    image->entity().Activate(true);
}

} // namespace

std::vector<RunChart::Column> RunChart::Columns(const game::RunRecord& record, int maxColumns,
                                                int* minutesPerColumn) {
    std::vector<game::RunMinute> minutes = record.Minutes();
    // The minute in progress counts once the clock is a little into it.
    if (record.Clock() - 60.0f * static_cast<float>(minutes.size()) >= 1.0f)
        minutes.push_back(record.Current());
    // Ceiling division, so the column count stays within the limit: 130 minutes in 60 columns
    // gives 189 / 60 = 3 minutes each, hence 44 columns.
    const int per =
        std::max(1, (static_cast<int>(minutes.size()) + maxColumns - 1) / std::max(1, maxColumns));
    if (minutesPerColumn) *minutesPerColumn = per;
    std::vector<Column> out;
    for (size_t i = 0; i < minutes.size(); ++i) {
        if (i % static_cast<size_t>(per) == 0) out.push_back({});
        out.back().kills += minutes[i].kills;
        // Kills add up, but the level is overwritten, so a merged column ends with the level of
        // its last minute.
        out.back().level = minutes[i].level;
    }
    return out;
}

void RunChart::OnActivate() {
    Draw();
}

engine::UiImage* RunChart::Take(std::vector<engine::Ref<engine::UiImage>>& pool, size_t index,
                                const char* name) {
    // Fills the pool up to the index; new images become children of the plot, which Draw has
    // already checked.
    while (pool.size() <= index)
        pool.emplace_back(
            ui::Box(world(), plot.Get(), name, ui::kBottomLeft, {0, 0}, {1, 1}, engine::Color::White()));
    return pool[index].Get();
}

void RunChart::HideFrom(std::vector<engine::Ref<engine::UiImage>>& pool, size_t index) {
    for (size_t i = index; i < pool.size(); ++i)
        if (engine::UiImage* image = pool[i].Get()) image->entity().Activate(false);
}

void RunChart::Draw() {
    const game::RunRecord* r = record.Get();
    const auto* area = plot ? plot->Get<engine::RectTransform>() : nullptr;
    if (!r || !area) return;
    const engine::Vec2 size = area->sizeDelta;
    int per = 1;
    const auto columns = Columns(*r, std::max(1, static_cast<int>(size.x / def.minColumn)), &per);
    const size_t n = columns.size();
    // Starting at 1 and 2 keeps both divisors below at least 1, even for a run without kills or
    // level-ups.
    int peakKills = 1, peakLevel = 2;
    for (const Column& c : columns)
        peakKills = std::max(peakKills, c.kills), peakLevel = std::max(peakLevel, c.level);
    const float step = n ? size.x / static_cast<float>(n) : size.x;
    for (size_t i = 0; i < n; ++i) {
        const float x = step * static_cast<float>(i);
        const float h = size.y * static_cast<float>(columns[i].kills) / static_cast<float>(peakKills);
        engine::UiImage* bar = Take(m_bars, i, "Bar");
        bar->color = def.kills;
        bar->cornerRadius = std::min(3.0f, step * 0.2f);
        // A column with any kills stays at least 2 px high beside a huge peak, while zero kills
        // gives height 0.
        Put(bar, {x + step * 0.15f, 0},
            {std::max(1.0f, step * 0.7f), std::max(columns[i].kills ? 2.0f : 0.0f, h)});
        engine::UiImage* dot = Take(m_dots, i, "Level");
        dot->color = def.level;
        dot->cornerRadius = kDot / 2;
        dot->borderWidth = 1;
        dot->borderColor = engine::Color::Hex(0x0A0E18);
        // Level 1 sits on the bottom and the peak touches the top: level 3 of 5 in an 88 px plot
        // gives 80 * 2 / 4 = 40.
        const float ly =
            (size.y - kDot) * static_cast<float>(columns[i].level - 1) / static_cast<float>(peakLevel - 1);
        Put(dot, {x + step / 2 - kDot / 2, ly}, {kDot, kDot});
    }
    HideFrom(m_bars, n);
    HideFrom(m_dots, n);
    const float perSecond = n ? step / (60.0f * static_cast<float>(per)) : 0.0f;
    const auto& moments = r->BossMoments();
    for (size_t i = 0; i < moments.size(); ++i) {
        // A boss arriving in the first second of a new minute has no column yet, so its marker is
        // held at the right edge.
        const float x = std::min(size.x - 2, moments[i] * perSecond);
        engine::UiImage* rule = Take(m_rules, i, "Boss");
        rule->color = def.boss;
        Put(rule, {x - 1, 0}, {2, size.y});
        engine::UiImage* skull = Take(m_skulls, i, "BossIcon");
        skull->color = engine::Color::White();
        skull->lookName = def.bossIcon;
        skull->preserveAspect = true;
        Put(skull, {x - kSkull / 2, size.y - kSkull}, {kSkull, kSkull});
    }
    HideFrom(m_rules, moments.size());
    HideFrom(m_skulls, moments.size());
    if (auto* t = killsScale.Get())
        t->text = "peak " + std::to_string(peakKills) +
                  (per == 1 ? " kills/min" : " kills/" + std::to_string(per) + " min");
    if (auto* t = levelScale.Get()) t->text = "LV " + std::to_string(peakLevel);
    // Counts whole columns: 7 minutes merged by twos make 4 columns and read "8 min".
    if (auto* t = endLabel.Get()) t->text = std::to_string(static_cast<int>(n) * per) + " min";
    if (auto* t = empty.Get()) t->entity().Activate(n == 0);
}

} // namespace content
