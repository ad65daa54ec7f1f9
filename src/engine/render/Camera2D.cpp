/*
 * Converts between world units and viewport pixels, with one scale for both axes. PixelsPerUnit is
 * the base of the other conversions and clamps size and height, so none of them divides by zero.
 */
#include "engine/render/Camera2D.h"

#include <algorithm>

namespace engine {

float Camera2D::PixelsPerUnit() const {
    const float size = std::max(orthographicSize, 1e-4f);
    return static_cast<float>(std::max(viewportHeight, 1)) / (2.0f * size);
}

float Camera2D::HalfWidth() const {
    return static_cast<float>(std::max(viewportWidth, 1)) * 0.5f / PixelsPerUnit();
}

Affine2D Camera2D::WorldToScreenMatrix() const {
    const float ppu = PixelsPerUnit();
    const float cx = viewportWidth * 0.5f, cy = viewportHeight * 0.5f;
    // The negative y scale flips the axis. At 1280x720 and size 5 the scale is 72, so with the
    // camera at the origin (1, 1) maps to (712, 288).
    return {ppu, 0.0f, 0.0f, -ppu, cx - position.x * ppu, cy + position.y * ppu};
}

Vec2 Camera2D::WorldToScreen(Vec2 world) const {
    return WorldToScreenMatrix().Apply(world);
}

Vec2 Camera2D::ScreenToWorld(Vec2 screen) const {
    const float ppu = PixelsPerUnit();
    return {position.x + (screen.x - viewportWidth * 0.5f) / ppu,
            position.y - (screen.y - viewportHeight * 0.5f) / ppu};
}

RectF Camera2D::VisibleWorldRect() const {
    const float hw = HalfWidth();
    const float hh = static_cast<float>(std::max(viewportHeight, 1)) * 0.5f / PixelsPerUnit();
    return {position.x - hw, position.y - hh, 2 * hw, 2 * hh};
}

} // namespace engine
