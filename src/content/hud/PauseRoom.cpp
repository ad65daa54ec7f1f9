/*
 * Each update works out afresh where the window and panels would stand without any help, then
 * finds the sideways shift that clears the open panels. StackFor checks whether a panel still
 * overlaps the shifted window and, if both fit in height, gives the moves for stacking. Measuring
 * is in window pixels, while the stored offsets are in canvas units, so the scale converts between
 * them.
 */
#include "content/hud/PauseRoom.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace content {

namespace {

// A closed panel gives null and so claims no room.
engine::RectTransform* OpenRect(const engine::Ref<engine::Entity>& ref) {
    engine::Entity* panel = ref.Get();
    return panel && panel->IsActiveInTree() ? panel->Get<engine::RectTransform>() : nullptr;
}

// Compares horizontal extents only; edges that just touch don't count as overlap.
bool Across(const engine::RectF& a, const engine::RectF& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w;
}

} // namespace

// Needs a live window with a canvas, which MakeRoom has checked. The first open panel that still
// overlaps decides the result.
PauseRoom::Stack PauseRoom::StackFor(const engine::RectF& centred, float shift, float pad) const {
    const engine::Canvas* canvas = window->Get<engine::RectTransform>()->GetCanvas();
    const float scale = canvas->ScaleFactor();
    const engine::RectF screen = canvas->ScreenRect();
    engine::RectF beside = centred;
    beside.x += shift;
    for (size_t i = 0; i < sidePanels.size(); ++i) {
        const engine::RectTransform* rt = OpenRect(sidePanels[i]);
        if (!rt) continue;
        engine::RectF p = rt->ScreenRect();
        p.y += m_lifts[i] * scale; // back in its own place
        if (!Across(p, beside)) continue;
        // Three pads: above the panel, between the two, and below the window.
        if (p.h + centred.h + 3 * pad > screen.h) return {};
        const float top = screen.y + pad;
        // With screen.y 0, pad 12, a panel 500 high and the window at y 300, drop is 12 + 500 + 12
        // - 300 = 224.
        return {top + p.h + pad - centred.y, p.y - top, i};
    }
    return {};
}

void PauseRoom::MakeRoom() {
    engine::Entity* w = window.Get();
    auto* rect = w ? w->Get<engine::RectTransform>() : nullptr;
    const engine::Canvas* canvas = rect ? rect->GetCanvas() : nullptr;
    if (!canvas) return;
    const float scale = canvas->ScaleFactor();
    if (scale <= 0) return;
    m_lifts.resize(sidePanels.size(), 0.0f);
    // Window pixels of the window in its centred place.
    engine::RectF centred = rect->ScreenRect();
    // Takes out the offsets applied earlier; otherwise each update would build on its own result.
    centred.x -= m_shift * scale;
    centred.y -= m_drop * scale;
    const float pad = gap * scale;

    float shift = 0; // window pixels
    for (const engine::Ref<engine::Entity>& ref : sidePanels) {
        const engine::RectTransform* panelRect = OpenRect(ref);
        if (!panelRect) continue;
        const engine::RectF p = panelRect->ScreenRect();
        if (p.x + p.w * 0.5f < centred.x + centred.w * 0.5f)
            shift = std::max(shift, p.x + p.w + pad - centred.x);
        else
            shift = std::min(shift, p.x - pad - (centred.x + centred.w));
    }
    const engine::RectF screen = canvas->ScreenRect();
    // Both limits include 0, so std::clamp always gets them in order.
    const float most = std::max(0.0f, screen.x + screen.w - pad - (centred.x + centred.w));
    const float least = std::min(0.0f, screen.x + pad - centred.x);
    shift = std::clamp(shift, least, most);

    const Stack stack = StackFor(centred, shift, pad);
    if (stack.drop > 0) shift = 0;
    const float units = shift / scale;
    // Adds only the change in offset, which keeps whatever base position the window has.
    rect->anchoredPosition.x += units - m_shift;
    m_shift = units;
    const float drop = stack.drop / scale;
    rect->anchoredPosition.y -= drop - m_drop;
    m_drop = drop;
    for (size_t i = 0; i < sidePanels.size(); ++i) {
        const float lift = stack.drop > 0 && i == stack.panel ? stack.lift / scale : 0.0f;
        if (engine::Entity* panel = sidePanels[i].Get(); panel && lift != m_lifts[i]) {
            panel->Get<engine::RectTransform>()->anchoredPosition.y += lift - m_lifts[i];
            m_lifts[i] = lift;
        }
    }
}

} // namespace content
