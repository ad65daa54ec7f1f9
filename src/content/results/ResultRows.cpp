/*
 * Ranks the skill rows by damage each time the results open, then places them in columns and sizes
 * their bars. It sorts indices, so `rows` itself keeps its order.
 */
#include "content/results/ResultRows.h"

#include <algorithm>
#include <numeric>

#include "engine/ui/RectTransform.h"
#include "game/results/Stat_Skill_Manager.h"

namespace content {

void ResultRows::OnActivate() {
    Arrange();
}

void ResultRows::Arrange() {
    const game::Stat_Skill_Manager* s = stats.Get();
    // A missing stats component or counter counts as zero damage.
    auto damage = [s](const Row& r) { return s && r.counter ? s->*r.counter : 0.0f; };
    std::vector<size_t> order(rows.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // Stable, so skills with equal damage, such as all the unused ones, keep their listed order.
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return damage(rows[a]) > damage(rows[b]); });
    const float best = rows.empty() ? 0.0f : damage(rows[order.front()]);
    const int cols = std::max(columns, 1);
    const int perColumn = static_cast<int>((order.size() + cols - 1) / cols);
    for (size_t slot = 0; slot < order.size(); ++slot) {
        const Row& r = rows[order[slot]];
        const float dmg = damage(r);
        // Down the first column, then the next, so the ranking reads like a list.
        const int col = static_cast<int>(slot) / std::max(perColumn, 1);
        const int line = static_cast<int>(slot) % std::max(perColumn, 1);
        if (auto* go = r.row.Get())
            if (auto* rt = go->Get<engine::RectTransform>())
                rt->Place({0, 1}, {col * (rowSize.x + gap), -line * (rowSize.y + gap)}, rowSize);
        if (auto* fill = r.fill.Get()) {
            // With a best of 400, a skill at 100 gets a quarter of the bar width. Zero damage
            // hides the fill, and tiny shares are widened to 6 so they stay visible.
            const float share = best > 0 ? std::clamp(dmg / best, 0.0f, 1.0f) : 0.0f;
            fill->entity().Activate(share > 0);
            if (auto* rt = fill->entity().Get<engine::RectTransform>())
                rt->Place({0, 0.5f}, {0, 0}, {std::max(barWidth * share, 6.0f), rt->sizeDelta.y});
        }
        if (auto* veil = r.veil.Get()) veil->Activate(dmg <= 0);
    }
}

} // namespace content
