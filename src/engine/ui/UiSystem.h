#pragma once
// The UI front end: the canvases and widgets that are live, pointer and focus dispatch, drawing.
//
// Frame step 1 (BeginFrame): reads the Input the app fed before World::Tick, finds the top-most
// raycast target under the pointer and sends enter/exit, down, drag, up and click to the nearest
// pointer-handling widget on it or above it; clicks call the widget's bound operation at once.
// Then arrows, WASD and stick edges move keyboard focus (each key press of the frame counts) on the top
// canvas that takes directions, and Enter / pad A presses the focused widget.
// Drawing happens when the render pass (or the app) calls Draw after the world is drawn; the
// System::Render step does nothing here. Headless runs need no renderer: dispatch works without one.
//
// Widget defaults (colours, font sizes) come from kDefaultTheme in UiTheme.h; `theme` below styles
// only what no widget owns. A mouse that has moved but never clicked still hovers (read from
// Input::MousePosition); a lifted finger hovers nothing.
//
// Stacking: world-space canvases under every overlay; within each group canvases by sorting order
// (equal orders by enable order), then hierarchy order inside a canvas (parents under children, later
// siblings over earlier ones). What draws on top gets the pointer first; world canvases that are not
// interactable are skipped by pointer and focus dispatch. An open drop-down list is above everything
// and takes the pointer until it closes.
//
// World canvases see the world through the RenderSystem service's CurrentCamera, read at BeginFrame
// (so the pointer meets what the last frame showed) and at Draw; with no RenderSystem they do not draw.
// Draw skips world widgets whose rect (plus a margin for shadows and outlines) is off the window. Once
// the widget set stops growing, BeginFrame and Draw make no allocations of their own (text a widget
// shows may still fill the renderer's text cache).
//
// Widget callbacks may change the world (activate, deactivate, destroy); dispatch re-checks what is
// still registered after every call. The system must be destroyed before the World it is attached to.

#include <cstdint>
#include <vector>

#include "engine/core/System.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/UiTheme.h"

namespace engine {

class Canvas;
class Input;
class Renderer;
class UiDropdown;
class UiElement;
class UiSelectable;
class World;

class UiSystem : public System {
  public:
    /// Deepest hierarchy (below a canvas) whose sibling order is honoured exactly.
    static constexpr int kMaxDepth = 16;

    /// `input` may be null (no pointer or focus dispatch) and set later.
    explicit UiSystem(Input* input = nullptr);
    ~UiSystem() override;
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    /// Joins `world`'s frame and publishes itself as its UiSystem service. Widgets enabled before this
    /// are not seen, so attach before building scenes.
    void Attach(World& world);
    /// Leaves the world; every widget is forgotten.
    void Detach();

    void SetInput(Input* input) { m_input = input; }
    Input* GetInput() const { return m_input; }

    /// Window size in pixels the canvases lay out for. BeginFrame takes it from the Input, Draw from
    /// the renderer.
    void SetScreenSize(Vec2 size);
    Vec2 ScreenSize() const { return m_screen; }

    /// Colours and sizes of the parts no widget owns (focus ring, drop-down list, shadows).
    UiTheme theme;

    void BeginFrame(World& world) override;
    /// Frame step 8: a canvas that opens focused gets its first widget focused, once laid out.
    void EndFrame(World& world) override;
    /// Draws every live canvas in window pixels — world canvases first, then overlays — then the focus
    /// ring and an open drop-down list. Call once per rendered frame, after the world is drawn, before
    /// Present (the RenderSystem's UI hook).
    void Draw(Renderer& renderer);

    /// Top-most raycast target at a window point (current layout), or null.
    UiElement* Raycast(Vec2 windowPoint);
    /// The pointer was over a raycast target (or an open list) at the last BeginFrame: game input
    /// that starts on the screen (a floating joystick) should leave this press alone.
    bool IsPointerOverUi() const { return m_pointerOverUi; }
    /// The widget under the pointer that takes pointer events.
    UiElement* Hovered() const { return m_hovered; }

    /// Keyboard / gamepad focus (the ring shows while set). Pointer presses clear it.
    UiSelectable* Focused() const { return m_focused; }
    /// Focuses a widget (null clears).
    void SetFocus(UiSelectable* selectable);
    UiDropdown* OpenDropdown() const { return m_dropdown; }

    size_t CanvasCount() const { return m_canvases.size(); }
    size_t ElementCount() const { return m_elements.size(); }

    // ---- called by the widgets themselves ----
    void Register(Canvas* canvas);
    void Unregister(Canvas* canvas);
    void Register(UiElement* element);
    void Unregister(UiElement* element);
    void ShowDropdown(UiDropdown* dropdown);
    void HideDropdown(UiDropdown* dropdown);

  private:
    struct Entry {
        UiElement* element = nullptr;
        const Canvas* canvas = nullptr;
        RectF rect;
        float scale = 1.0f; ///< the canvas's
        /// The canvas's times the scale of the widget's parents and its own (a panel shrunk to fit the
        /// window), so glyphs, borders and corners keep in proportion to the rect. World widgets, drawn
        /// by the hundred, keep the canvas's.
        float drawScale = 1.0f;
        uint16_t path[kMaxDepth] = {};
        uint8_t depth = 0;
        uint16_t component = 0;
    };
    static bool DrawsBefore(const Entry& a, const Entry& b);
    static bool CanvasBefore(const Canvas* a, const Canvas* b);
    /// Hands the world's current camera to every world canvas (none without a RenderSystem).
    void UpdateWorldCameras();
    /// A world widget entirely off the window.
    bool IsCulled(const Entry& entry) const;
    void RebuildOrder();
    /// Fills the rects and scales of the current order, once per rebuild.
    void PlaceEntries();
    bool MakeEntry(UiElement* element, Entry& out) const;
    UiElement* HitTest(Vec2 p) const;
    UiElement* HandlerFor(UiElement* hit) const;

    // UiSystemInput.cpp
    void HandlePointer();
    void HandleDropdownPointer(Vec2 position, bool present);
    void SetHovered(UiElement* element);
    void HandleNavigation();
    void NavigationEdges(int& dx, int& dy);
    const Canvas* TopNavigableCanvas() const;
    const Canvas* CanvasOf(const UiElement* element) const;
    void MoveFocus(const Canvas* canvas, int dx, int dy);

    void DrawFocusRing();

    Input* m_input = nullptr;
    World* m_world = nullptr;
    Vec2 m_screen{0, 0};
    std::vector<Canvas*> m_canvases;
    std::vector<UiElement*> m_elements;
    std::vector<Entry> m_order;
    std::vector<Canvas*> m_sortedCanvases;
    UiElement* m_hovered = nullptr;
    UiElement* m_pressed = nullptr;
    UiSelectable* m_focused = nullptr;
    UiDropdown* m_dropdown = nullptr;
    bool m_pointerOverUi = false;
    bool m_orderDirty = true;
    bool m_placed = false; // the order's rects are current
    bool m_mouseSeen = false;
    Vec2 m_lastPointer{-1, -1};
    int m_stickX = 0, m_stickY = 0;
    const Canvas* m_lastTop = nullptr;
    const Canvas* m_focusFirstOn = nullptr;
    uint64_t m_canvasSeq = 0;
    UiPainter m_painter;
};

} // namespace engine
