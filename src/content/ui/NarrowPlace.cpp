/*
 * Switches a rect between its built place and a narrow one as the canvas width crosses a limit.
 */
#include "content/ui/NarrowPlace.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace content::ui {

void NarrowPlace::Place() {
    auto* rect = Get<engine::RectTransform>();
    const engine::Canvas* canvas = rect ? rect->GetCanvas() : nullptr;
    if (!canvas) return;
    // The place it was built with is the wide one.
    if (!m_kept) {
        // Saved only once, before the first overwrite; saving again later could record the narrow
        // place as the wide one.
        m_widePosition = rect->anchoredPosition;
        m_wideSizeDelta = rect->sizeDelta;
        m_kept = true;
    }
    const bool narrow = canvas->Size().x < below;
    rect->anchoredPosition = narrow ? position : m_widePosition;
    rect->sizeDelta = narrow ? sizeDelta : m_wideSizeDelta;
}

} // namespace content::ui
