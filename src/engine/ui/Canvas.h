#pragma once
// A screen-space overlay canvas: lays its RectTransform children out in a reference resolution scaled
// to the window. Canvases register with the UiSystem service while enabled.

#include "engine/core/GameObject.h"
#include "engine/render/RenderTypes.h"

namespace engine {

class UiSystem;

class Canvas : public Behaviour<Canvas> {
public:
    /// Reference pixels the layout is authored in.
    Vec2 referenceResolution{1280, 720};
    /// 0 scales with the window's width, 1 with its height; between blends them logarithmically.
    float matchWidthOrHeight = 0.5f;
    /// Higher orders draw on top and get the pointer first; equal orders stack by enable order.
    int sortingOrder = 0;

    void OnEnable() override;
    void OnDisable() override;

    /// Window pixels per reference pixel for the current window size.
    float ScaleFactor() const;
    /// Window size in pixels the canvas lays out for (the reference resolution until one is known).
    Vec2 ScreenSize() const { return m_screen.value.x > 0 ? m_screen.value : referenceResolution; }
    /// The canvas area in reference units: the window divided by the scale factor.
    Vec2 Size() const;
    /// Window point (pixels, y down) to canvas reference units (y up from the bottom-left).
    Vec2 ScreenToCanvas(Vec2 windowPoint) const;
    /// The scale factor of a reference resolution on a window (log blend of the width and height ratios).
    static float ScaleFor(Vec2 reference, Vec2 screen, float match);

    /// Set by the UiSystem before each layout; tests may set it directly.
    void SetScreenSize(Vec2 screen) { m_screen.value = screen; }
    bool IsRegistered() const { return m_system.value != nullptr; }

private:
    friend class UiSystem;
    Runtime<Vec2> m_screen{Vec2{0, 0}};
    Runtime<UiSystem*> m_system;
    Runtime<uint64_t> m_enableSeq;
    Runtime<int> m_rank;
};

} // namespace engine
