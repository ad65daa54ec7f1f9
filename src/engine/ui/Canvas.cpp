/*
 * Derives one scale and one origin from the canvas settings, the window size and the camera, and
 * uses them to convert between reference units (y up) and window pixels (y down). ScaleFactor
 * feeds Size and ScreenOrigin, and both conversions build on all three, so they undo each other
 * only while the screen size and camera stay the same between calls.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void Canvas::OnActivate() {
    if (UiSystem* ui = world().Service<UiSystem>()) ui->Register(this);
}

void Canvas::OnDeactivate() {
    // The stored pointer is followed only while it still equals the world's current service;
    // otherwise it is just dropped.
    if (m_system.value && m_system.value == world().Service<UiSystem>()) m_system.value->Unregister(this);
    m_system.value = nullptr;
}

void Canvas::SetCamera(const Camera2D* camera) {
    m_hasCamera.value = camera != nullptr;
    if (camera) m_camera.value = *camera;
}

float Canvas::ScaleFor(Vec2 reference, Vec2 screen, float match) {
    if (reference.x <= 0 || reference.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1.0f;
    const float logW = std::log2(screen.x / reference.x);
    const float logH = std::log2(screen.y / reference.y);
    // Blending logarithms makes opposite ratios cancel: twice as wide and half as high at match
    // 0.5 gives 1. A 2560 x 720 window on 1280 x 720 gives 2^0.5, about 1.41.
    return std::exp2(logW + (logH - logW) * math::Clamp01(match));
}

float Canvas::WorldPixelsPerUnit() const {
    if (pixelsPerUnit > 0) return pixelsPerUnit;
    log::WarnOnce("canvas-ppu", "world canvas '" + entity().name + "': pixelsPerUnit must be > 0; using 100");
    return 100.0f;
}

float Canvas::ScaleFactor() const {
    if (!IsWorldSpace()) return ScaleFor(referenceResolution, ScreenSize(), matchWidthOrHeight) * userScale;
    return m_hasCamera.value ? m_camera.value.PixelsPerUnit() / WorldPixelsPerUnit() : 1.0f;
}

Vec2 Canvas::Size() const {
    return IsWorldSpace() ? referenceResolution : ScreenSize() / ScaleFactor();
}

Vec2 Canvas::ScreenOrigin() const {
    if (!IsWorldSpace() || !m_hasCamera.value) return {0, 0};
    const float s = ScaleFactor();
    // pivot.y counts from the bottom but window y runs down, hence 1 - pivot.y below: a pivot.y of
    // 1 puts the top edge on the anchor.
    const Vec2 anchor = m_camera.value.WorldToScreen(transform().Position().xy());
    // Snapped so that the bar's edges do not shimmer as the camera glides by sub-pixels.
    return {std::round(anchor.x - pivot.x * referenceResolution.x * s),
            std::round(anchor.y - (1.0f - pivot.y) * referenceResolution.y * s)};
}

RectF Canvas::CanvasToScreen(const RectF& r) const {
    if (!HasProjection()) return {};
    const float s = ScaleFactor();
    const float height = Size().y;
    const Vec2 o = ScreenOrigin();
    return {o.x + r.x * s, o.y + (height - r.y - r.h) * s, r.w * s, r.h * s};
}

Vec2 Canvas::ScreenToCanvas(Vec2 p) const {
    const float s = ScaleFactor();
    const Vec2 o = ScreenOrigin();
    return {(p.x - o.x) / s, Size().y - (p.y - o.y) / s};
}

} // namespace engine
