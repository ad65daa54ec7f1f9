#pragma once
// Orthographic 2D camera: world units, y up, onto a pixel viewport, y down.

#include "engine/render/RenderTypes.h"

namespace engine {

/// View of the world. `orthographicSize` is half the view height in world units (10 shows 20 units
/// vertically); the width follows the viewport's aspect. Plain data: set fields, then convert.
class Camera2D {
  public:
    Vec2 position;                 ///< world point at the viewport's centre
    float orthographicSize = 5.0f; ///< world units from the centre to the top edge; > 0
    int viewportWidth = 1280;      ///< px
    int viewportHeight = 720;      ///< px

    /// Screen pixels per world unit.
    float PixelsPerUnit() const;
    /// World point to screen pixel (origin top-left).
    Vec2 WorldToScreen(Vec2 world) const;
    /// Screen pixel to world point; inverse of WorldToScreen.
    Vec2 ScreenToWorld(Vec2 screen) const;
    /// The affine map of WorldToScreen, for composing with object transforms.
    Affine2D WorldToScreenMatrix() const;
    /// Visible world rectangle; x, y is its bottom-left corner.
    RectF VisibleWorldRect() const;
    /// Half the view width in world units.
    float HalfWidth() const;
};

} // namespace engine
