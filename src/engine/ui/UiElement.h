#pragma once
// Base of every widget: a component on an object under a Canvas that the UiSystem draws and sends
// pointer events to while it is enabled on an active object (it registers in OnActivate, leaves in
// OnDeactivate). Subclasses that override OnActivate/OnDeactivate must call these.

#include "engine/core/Entity.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTheme.h"

namespace engine {

class Renderer;
class UiPainter;
class UiSystem;

/// How a widget draws its own solid shapes.
enum class ShapeStyle {
    Auto,   ///< Pixel on world-space canvases (there may be hundreds of them), Smooth on overlays
    Smooth, ///< anti-aliased edges, soft shadows, gradients and gloss
    Pixel,  ///< the same shapes in whole-pixel steps with hard shadows: crisp when small, and cheap
            ///< enough to draw by the hundred (a handful of plain rects in one draw call)
};

/// What a widget draws with. `scale` is its canvas's window pixels per reference pixel.
struct UiDrawContext {
    Renderer& renderer;
    UiPainter& painter;
    const UiTheme& theme;
    float scale = 1.0f;
    /// The widget is on a world-space canvas: there may be hundreds of it, so it may pick a cheaper look.
    bool worldSpace = false;
};

class UiElement : public Component {
  public:
    /// Takes the pointer (and blocks what is under it) inside its rect.
    bool raycastTarget = false;

    void OnActivate() override;
    void OnDeactivate() override;

    /// Window-pixel rect this frame (empty when not under a canvas).
    RectF ScreenRect() const;
    /// Registered with a UiSystem: active, enabled and drawn.
    bool IsRegistered() const { return m_system.value != nullptr; }

    /// Called before anything draws each frame; widgets push state into the graphics they drive.
    /// Must not activate, deactivate, create or destroy objects.
    virtual void PrepareDraw() {}
    /// Draws in window pixels; `rect` is ScreenRect().
    virtual void Draw(UiDrawContext&, const RectF& /*rect*/) {}

    /// Whether a pointer over the rect hits this element.
    virtual bool IsRaycastTarget() const { return raycastTarget; }

    // ---- pointer events, from the UiSystem during its BeginFrame (frame step 1) ----
    /// True for widgets that take pointer events; a hit on a child bubbles up to the nearest one.
    virtual bool HandlesPointer() const { return false; }
    virtual void OnPointerEnter() {}
    virtual void OnPointerExit() {}
    virtual void OnPointerDown(Vec2 /*windowPoint*/) {}
    /// Every frame while the pointer that went down on this widget is held.
    virtual void OnPointerDrag(Vec2 /*windowPoint*/) {}
    virtual void OnPointerUp(Vec2 /*windowPoint*/) {}
    /// Down and up both on this widget.
    virtual void OnPointerClick() {}

    /// Colour a selectable multiplies into this graphic for its state (white = none).
    void SetStateTint(Color tint) { m_stateTint.value = tint; }
    Color StateTint() const { return m_stateTint.value; }

  protected:
    /// The UiSystem this element is registered with, or null.
    UiSystem* System() const { return m_system.value; }

  private:
    friend class UiSystem;
    Runtime<UiSystem*> m_system;
    Runtime<int> m_slot{-1};
    Runtime<Color> m_stateTint{Color::White()};
};

/// Colour clamped to 0..1 per channel after a tint product.
Color ClampColor(Color c);

/// Whether `style` means whole-pixel shapes when drawing in `ctx`.
inline bool UsesPixelShapes(ShapeStyle style, const UiDrawContext& ctx) {
    return style == ShapeStyle::Pixel || (style == ShapeStyle::Auto && ctx.worldSpace);
}

/// `rect` with its edges rounded to whole pixels.
RectF SnapToPixels(const RectF& rect);

} // namespace engine
