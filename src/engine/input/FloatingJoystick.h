#pragma once

#include "engine/input/Pointer.h"

namespace engine {

class Input;

/// Settings of a floating joystick; positions are fractions of the window, lengths window pixels.
struct FloatingJoystickDef {
    /// Where a press may start the joystick: left, top, width, height as fractions (0..1) of the
    /// window. The whole window by default; {0, 0.4, 0.5, 0.6} is the lower-left part.
    float regionX = 0.0f;
    float regionY = 0.0f;
    float regionWidth = 1.0f;
    float regionHeight = 1.0f;
    /// Knob travel in window pixels; a drag this far from the base gives a value of length 1.
    float radius = 80.0f;
    /// Drags shorter than this fraction of the radius read as 0.
    float deadZone = 0.1f;
    /// When true, dragging past the radius pulls the base along behind the finger.
    bool baseFollows = false;
};

/// An on-screen joystick that appears where the pointer goes down inside its region, follows the
/// drag and disappears on release. Logic only: whoever draws it reads `Visible()`, `BaseCentre()`,
/// `KnobPosition()` and `Radius()`. Call `Update` once per frame after the frame's input events.
class FloatingJoystick {
  public:
    explicit FloatingJoystick(const FloatingJoystickDef& def = {});

    /// Reads the primary pointer of `input` and its window size.
    void Update(const Input& input);
    /// Same, from a pointer state and the window size in pixels.
    void Update(const PointerState& pointer, int windowWidth, int windowHeight);
    /// Hides the joystick and zeroes its values until the next press (e.g. when a menu opens).
    void Reset();

    /// -1..1, right positive.
    float Horizontal() const { return m_horizontal; }
    /// -1..1, up positive (the screen's y grows downwards).
    float Vertical() const { return m_vertical; }
    /// True while a drag that started inside the region is held.
    bool Visible() const { return m_active; }
    /// Where the drag started (or where the base was pulled to), window pixels.
    ScreenPoint BaseCentre() const { return m_base; }
    /// The knob: the pointer, kept within `Radius()` of the base, window pixels.
    ScreenPoint KnobPosition() const { return m_knob; }
    /// Knob travel, window pixels.
    float Radius() const { return m_def.radius; }
    const FloatingJoystickDef& Def() const { return m_def; }
    /// Changes the settings (e.g. after a resize); the radius must be positive.
    void SetDef(const FloatingJoystickDef& def);

  private:
    bool InRegion(ScreenPoint p, int windowWidth, int windowHeight) const;
    void Follow(ScreenPoint pointer);

    FloatingJoystickDef m_def;
    bool m_active = false;
    ScreenPoint m_base;
    ScreenPoint m_knob;
    float m_horizontal = 0.0f;
    float m_vertical = 0.0f;
};

} // namespace engine
