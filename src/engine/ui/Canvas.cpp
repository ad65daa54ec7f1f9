#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void Canvas::OnEnable() {
    if (UiSystem* ui = world().Service<UiSystem>()) ui->Register(this);
}

void Canvas::OnDisable() {
    if (m_system.value && m_system.value == world().Service<UiSystem>()) m_system.value->Unregister(this);
    m_system.value = nullptr;
}

float Canvas::ScaleFor(Vec2 reference, Vec2 screen, float match) {
    if (reference.x <= 0 || reference.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1.0f;
    const float logW = std::log2(screen.x / reference.x);
    const float logH = std::log2(screen.y / reference.y);
    return std::exp2(logW + (logH - logW) * math::Clamp01(match));
}

float Canvas::ScaleFactor() const { return ScaleFor(referenceResolution, ScreenSize(), matchWidthOrHeight); }

Vec2 Canvas::Size() const { return ScreenSize() / ScaleFactor(); }

Vec2 Canvas::ScreenToCanvas(Vec2 p) const {
    const float s = ScaleFactor();
    return {p.x / s, Size().y - p.y / s};
}

} // namespace engine
