#pragma once
// The layout rectangle of a UI object, in the usual anchor model. Units are canvas reference pixels
// with y up: anchors and pivot are fractions from the bottom-left of the parent's rect.
//
//   anchor points = parent rect min + anchorMin/anchorMax * parent size
//   size          = (anchor max point - anchor min point) + sizeDelta
//   pivot point   = lerp(anchor min point, anchor max point, pivot) + anchoredPosition
//
// The object's Transform local scale (x, y) scales the rect about its pivot and everything under it,
// so scale tweens work on UI; its position and rotation are not used. An object under a canvas
// without a RectTransform fills its parent's rect.

#include "engine/core/Entity.h"
#include "engine/render/RenderTypes.h"

namespace engine {

class Canvas;

/// Where an object sits: its rect in canvas reference units (y up, ancestors' scales applied), the
/// accumulated scale and the canvas it belongs to.
struct UiFrame {
    RectF rect;
    Vec2 scale{1, 1};
    const Canvas* canvas = nullptr;
};

class RectTransform : public Behaviour<RectTransform> {
  public:
    Vec2 anchorMin{0.5f, 0.5f};  ///< 0..1 of the parent rect, from its bottom-left
    Vec2 anchorMax{0.5f, 0.5f};  ///< equal to anchorMin for a fixed-size rect
    Vec2 pivot{0.5f, 0.5f};      ///< 0..1 of this rect: the point placed and scaled about
    Vec2 anchoredPosition{0, 0}; ///< reference px from the anchors' reference point to the pivot
    Vec2 sizeDelta{100, 100};    ///< reference px added to the anchors' span (the size when they meet)

    /// Fills the parent's rect, inset by the margins (reference px).
    void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
    /// A fixed-size rect anchored (and pivoted) at one point of the parent, e.g. {1, 1} = top-right.
    void Place(Vec2 anchor, Vec2 position, Vec2 size);

    /// The rect in window pixels (y down) for the canvas's scale (and camera); empty outside a canvas.
    RectF ScreenRect() const;
    bool ContainsScreenPoint(Vec2 windowPoint) const;
    /// The nearest canvas on this object or above it.
    const Canvas* GetCanvas() const;

    /// Lays out `go` (with or without its own RectTransform) under its canvas. False when there is none.
    static bool Resolve(const Entity& go, UiFrame& out);
    /// A frame's rect in window pixels (through the camera for a world canvas; empty without one).
    static RectF ToScreen(const UiFrame& frame);
    /// The child rect this transform takes inside `parent` (reference units, y up).
    UiFrame LayoutIn(const UiFrame& parent) const;
};

/// True when `p` lies inside `r` (left and top edges inclusive).
inline bool RectContains(const RectF& r, Vec2 p) {
    return p.x >= r.x && p.y >= r.y && p.x < r.x + r.w && p.y < r.y + r.h;
}

} // namespace engine
