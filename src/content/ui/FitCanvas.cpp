#include "content/ui/FitCanvas.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace content::ui {

void FitCanvas::Fit() {
    auto* rect = Get<engine::RectTransform>();
    const engine::Canvas* canvas = rect ? rect->GetCanvas() : nullptr;
    // Only a rect whose size does not follow its parent's has a size of its own to fit.
    if (!canvas || rect->anchorMin.x != rect->anchorMax.x || rect->anchorMin.y != rect->anchorMax.y) return;
    const engine::Vec2 room = canvas->Size() - engine::Vec2{2 * margin, 2 * margin};
    const engine::Vec2 size = rect->sizeDelta;
    if (size.x <= 0 || size.y <= 0 || room.x <= 0 || room.y <= 0) return;
    const float s = std::min({1.0f, room.x / size.x, room.y / size.y});
    const engine::Vec3 now = entity().transform.LocalScale();
    if (std::fabs(now.x - s) > 1e-4f || std::fabs(now.y - s) > 1e-4f)
        entity().transform.SetLocalScale({s, s, now.z});
}

} // namespace content::ui
