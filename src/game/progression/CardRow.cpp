/*
 * Spaces the children of one object along x by rewriting their anchored positions. Collect builds
 * the list first: offered cards parented here, then the other active children in the order held by
 * m_order. That order lasts from frame to frame, while m_scratch is refilled on each run.
 */
#include "game/progression/CardRow.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"
#include "game/progression/LevelSystem.h"

namespace game {

void CardRow::Collect(std::vector<engine::Entity*>& out) {
    out.clear();
    if (const LevelSystem* owner = levels.Get())
        for (engine::Entity* card : owner->OfferedCards())
            if (card->transform.Parent() == &transform()) out.push_back(card);
    // Keep the order in which children appeared; drop the ones that went away.
    auto& order = m_order.value;
    // A child found hidden here loses its place and rejoins at the end once shown again.
    std::erase_if(order, [this](const engine::Ref<engine::Entity>& r) {
        const engine::Entity* go = r.Get();
        return !go || !go->IsSelfActive() || go->transform.Parent() != &transform();
    });
    for (engine::Transform* child : transform().Children()) {
        engine::Entity* go = &child->entity();
        if (!go->IsSelfActive()) continue;
        if (std::none_of(order.begin(), order.end(), [go](const auto& r) { return r.Get() == go; }))
            order.emplace_back(go);
    }
    // Offered cards are children too, so the search keeps them from taking a second slot.
    for (const auto& r : order)
        if (std::find(out.begin(), out.end(), r.Get()) == out.end()) out.push_back(r.Get());
}

void CardRow::AfterFrame() {
    auto& row = m_scratch.value;
    Collect(row);
    const float count = static_cast<float>(row.size());
    // Left and right rows grow away from their edge, so the first child never moves.
    const float first = align == Align::Centre ? -step * (count - 1) * 0.5f : 0;
    const float dir = align == Align::Right ? -step : step;
    // Three centred children at step 320 land on -320, 0 and 320.
    for (size_t i = 0; i < row.size(); ++i)
        if (auto* rt = row[i]->Get<engine::RectTransform>())
            rt->anchoredPosition.x = first + dir * static_cast<float>(i);
}

} // namespace game
