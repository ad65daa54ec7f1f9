/*
 * Ties an element's active life to the world's UiSystem, works out its window rect on request, and
 * holds the colour clamping and pixel rounding used for drawing.
 */
#include "engine/ui/UiElement.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void UiElement::OnActivate() {
    if (UiSystem* ui = world().Service<UiSystem>()) ui->Register(this);
}

void UiElement::OnDeactivate() {
    if (m_system.value && m_system.value == world().Service<UiSystem>()) m_system.value->Unregister(this);
    m_system.value = nullptr;
}

RectF UiElement::ScreenRect() const {
    UiFrame frame;
    return RectTransform::Resolve(entity(), frame) ? RectTransform::ToScreen(frame) : RectF{};
}

RectF SnapToPixels(const RectF& r) {
    const float x0 = std::round(r.x), y0 = std::round(r.y);
    return {x0, y0, std::round(r.x + r.w) - x0, std::round(r.y + r.h) - y0};
}

Color ClampColor(Color c) {
    return {std::clamp(c.r, 0.0f, 1.0f), std::clamp(c.g, 0.0f, 1.0f), std::clamp(c.b, 0.0f, 1.0f),
            std::clamp(c.a, 0.0f, 1.0f)};
}

} // namespace engine
