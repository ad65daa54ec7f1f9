#include "content/hud/PauseRoom.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace content {

void PauseRoom::MakeRoom() {
    engine::Entity* w = window.Get();
    auto* rect = w ? w->Get<engine::RectTransform>() : nullptr;
    const engine::Canvas* canvas = rect ? rect->GetCanvas() : nullptr;
    if (!canvas) return;
    const float scale = canvas->ScaleFactor();
    if (scale <= 0) return;
    // Window pixels of the window in its centred place.
    engine::RectF centred = rect->ScreenRect();
    centred.x -= m_shift * scale;
    const float pad = gap * scale;

    float shift = 0; // window pixels
    for (const engine::Ref<engine::Entity>& ref : sidePanels) {
        engine::Entity* panel = ref.Get();
        auto* panelRect = panel && panel->IsActiveInTree() ? panel->Get<engine::RectTransform>() : nullptr;
        if (!panelRect) continue;
        const engine::RectF p = panelRect->ScreenRect();
        if (p.x + p.w * 0.5f < centred.x + centred.w * 0.5f)
            shift = std::max(shift, p.x + p.w + pad - centred.x);
        else
            shift = std::min(shift, p.x - pad - (centred.x + centred.w));
    }
    const engine::RectF screen = canvas->ScreenRect();
    const float most = std::max(0.0f, screen.x + screen.w - pad - (centred.x + centred.w));
    const float least = std::min(0.0f, screen.x + pad - centred.x);
    shift = std::clamp(shift, least, most);

    const float units = shift / scale;
    rect->anchoredPosition.x += units - m_shift;
    m_shift = units;
}

} // namespace content
