#pragma once
// The root of a UI hierarchy: lays its RectTransform children out in reference pixels and maps them to
// the window. Canvases register with the UiSystem service while enabled.
//
// ScreenSpaceOverlay (the default) covers the window: the reference resolution is scaled to fit it.
//
// WorldSpace is a small panel that lives in the world and moves with its object (a health bar under the
// hero, part of the hero's hierarchy so that a copy of the hero gets its own). It is laid out in exactly
// `referenceResolution` reference px (e.g. 100 x 14), and `pixelsPerUnit` of them make one world unit.
// The point `pivot` of that rect sits on the object's world position, projected through the world
// RenderSystem's current camera (its top-left corner snapped to a whole window pixel so bars stay crisp
// while the camera glides); without a RenderSystem the canvas has no screen rect and does not draw.
// Only the world position is used: the object's rotation, mirroring and scale (its own or its parents')
// are ignored, so a bar under a hero that turns around or is squashed to zero stays upright and whole.
// (The position itself does follow the parents: keep a bar's local x at 0 under an object that turns.)
// World canvases draw after the world and before every overlay canvas, whatever their sorting orders,
// are skipped while off the window, and take pointer and focus input only when `interactable`. Their
// sliders and solid images draw in whole pixels by default (ShapeStyle::Auto): crisp at a few pixels
// tall, and a few plain rects each, so hundreds of bars stay cheap even on the software renderer.

#include "engine/core/Entity.h"
#include "engine/render/Camera2D.h"
#include "engine/render/RenderTypes.h"

namespace engine {

class UiSystem;

enum class CanvasRenderMode {
    ScreenSpaceOverlay, ///< over the window, scaled from the reference resolution
    WorldSpace,         ///< a panel at the object's world position, seen through the camera
};

class Canvas : public Behaviour<Canvas> {
  public:
    CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceOverlay;
    /// Reference pixels the layout is authored in. WorldSpace: the canvas's whole size.
    Vec2 referenceResolution{1280, 720};
    /// Overlay: 0 scales with the window's width, 1 with its height; between blends them logarithmically.
    float matchWidthOrHeight = 0.5f;
    /// Higher orders draw on top and get the pointer first; equal orders stack by enable order. World
    /// canvases only stack among themselves: all of them are under every overlay.
    int sortingOrder = 0;

    /// WorldSpace: reference px per world unit (> 0). 100 makes a 100 x 14 bar one unit wide.
    float pixelsPerUnit = 100.0f;
    /// Overlay: the player's size for this canvas on top of the window fit (> 0; 1.5 draws it half
    /// again as large, its reference area shrinking to match).
    float userScale = 1.0f;
    /// WorldSpace: the point of the canvas rect (0..1 from its bottom-left) placed on the object's
    /// world position. The centre by default; {0.5, 1} hangs the rect below the object.
    Vec2 pivot{0.5f, 0.5f};
    /// WorldSpace: widgets take the pointer (and keyboard focus) only when set; otherwise the pointer
    /// passes through to what is under them. Overlays always take input.
    bool interactable = false;
    /// False: arrows, WASD and the stick never move the focus onto this canvas's widgets (a run's
    /// HUD, whose keys steer the hero); pointer, touch and an explicit SetFocus still reach them.
    bool directionalFocus = true;
    /// The top-left widget takes the focus whenever this canvas becomes the top one that takes
    /// directions (a menu that opens ready for Enter), at the end of that frame, once laid out.
    bool focusFirstWhenShown = false;

    void OnActivate() override;
    void OnDeactivate() override;

    bool IsWorldSpace() const { return renderMode == CanvasRenderMode::WorldSpace; }
    /// Whether pointer and focus dispatch consider this canvas's widgets.
    bool ReceivesInput() const { return !IsWorldSpace() || interactable; }
    /// Whether the canvas can be drawn: overlays always; world canvases once a camera is known.
    bool HasProjection() const { return !IsWorldSpace() || m_hasCamera.value; }

    /// Window pixels per reference pixel: the window fit for overlays, the camera's pixels per unit over
    /// `pixelsPerUnit` in world space (1 while no camera is known).
    float ScaleFactor() const;
    /// Window size in pixels the canvas lays out for (the reference resolution until one is known).
    Vec2 ScreenSize() const { return m_screen.value.x > 0 ? m_screen.value : referenceResolution; }
    /// The canvas area in reference units: the window divided by the scale factor for overlays, the
    /// reference resolution in world space.
    Vec2 Size() const;
    /// Window pixel (y down) of the canvas rect's top-left corner: the origin for overlays.
    Vec2 ScreenOrigin() const;
    /// A rect in canvas reference units (y up from the bottom-left) to window pixels (y down). Empty for
    /// a world canvas without a camera.
    RectF CanvasToScreen(const RectF& canvasRect) const;
    /// The whole canvas in window pixels.
    RectF ScreenRect() const { return CanvasToScreen({0, 0, Size().x, Size().y}); }
    /// Window point (pixels, y down) to canvas reference units (y up from the bottom-left).
    Vec2 ScreenToCanvas(Vec2 windowPoint) const;
    /// The scale factor of a reference resolution on a window (log blend of the width and height ratios).
    static float ScaleFor(Vec2 reference, Vec2 screen, float match);

    /// Set by the UiSystem before each layout; tests may set it directly.
    void SetScreenSize(Vec2 screen) { m_screen.value = screen; }
    /// The camera a world canvas projects through; null forgets it (the canvas stops drawing). The
    /// UiSystem sets it from the world's RenderSystem at its BeginFrame and Draw; tests may set it.
    void SetCamera(const Camera2D* camera);
    bool IsRegistered() const { return m_system.value != nullptr; }

  private:
    friend class UiSystem;
    float WorldPixelsPerUnit() const;

    Runtime<Vec2> m_screen{Vec2{0, 0}};
    Runtime<Camera2D> m_camera;
    Runtime<bool> m_hasCamera;
    Runtime<UiSystem*> m_system;
    Runtime<uint64_t> m_enableSeq;
    Runtime<int> m_rank;
};

} // namespace engine
