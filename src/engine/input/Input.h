#pragma once

#include "engine/input/ButtonSet.h"
#include "engine/input/GamepadSet.h"
#include "engine/input/Keys.h"
#include "engine/input/Pointer.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

union SDL_Event;

namespace engine {

/// The two movement axes the game reads.
enum class InputAxis { Horizontal, Vertical };

/// Mouse buttons, numbered as the platform's button events number them.
enum class MouseButton : int { Left = 1, Middle = 2, Right = 3, Back = 4, Forward = 5 };

/// Keyboard, mouse, touch and game controller state for one window, fed with the platform's events.
///
/// Per frame: `BeginFrame()`, then `HandleEvent()` for every polled event, then any reads,
/// then `EndFrame()`, which drops the "pressed/released this frame" edges and the wheel.
/// Reads are valid at any time; they see the events fed since the last `EndFrame()`.
/// Mouse events that SDL makes up from touches, and touches it makes up from the mouse, are ignored,
/// so one finger never counts twice.
class Input {
  public:
    /// Window size assumed until `SetWindowSize` or a resize event says otherwise.
    static constexpr int kDefaultWindowWidth = 1280;
    static constexpr int kDefaultWindowHeight = 720;

    Input() = default;
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    /// Window size in pixels, used to turn finger positions (0..1) into window pixels.
    void SetWindowSize(int width, int height);
    /// Current window size in pixels.
    int WindowWidth() const { return m_windowWidth; }
    int WindowHeight() const { return m_windowHeight; }

    /// Starts a frame; call before feeding its events. Ends the previous frame if nobody did.
    void BeginFrame();
    /// Feeds one platform event. Events it does not know are ignored.
    void HandleEvent(const SDL_Event& event);
    /// Ends the frame: this frame's edges and wheel motion are dropped, held state stays.
    void EndFrame();

    /// -1, 0 or 1 for "Horizontal" (right +1) or "Vertical" (up +1) from arrows, WASD and the
    /// first stick or d-pad. Opposite directions cancel. Unknown names are a programmer error (0).
    float GetAxisRaw(std::string_view name) const;
    /// As above without the string lookup.
    float GetAxisRaw(InputAxis axis) const;

    /// A built-in player's stick: -1, 0 or 1 per axis, added to the devices' directions until changed.
    void SetVirtualAxes(int x, int y) {
        m_virtualX = x < 0 ? -1 : (x > 0 ? 1 : 0);
        m_virtualY = y < 0 ? -1 : (y > 0 ? 1 : 0);
    }

    /// True while the key (physical position) is down.
    bool KeyHeld(Key key) const { return m_keys.Held(KeyIndex(key)); }
    /// True during the frame in which the key went down; key repeats do not count.
    bool KeyPressed(Key key) const { return m_keys.Pressed(KeyIndex(key)); }
    /// How many times the key went down this frame: quick taps inside one frame each count.
    int KeyPressCount(Key key) const { return m_keys.PressCount(KeyIndex(key)); }
    /// True during the frame in which the key went up.
    bool KeyReleased(Key key) const { return m_keys.Released(KeyIndex(key)); }

    /// Enter, keypad Enter or Space, or a pad's A or Start, went down this frame.
    bool SubmitPressed() const;
    /// Escape or Android's back key, or a pad's B, went down this frame.
    bool CancelPressed() const;

    /// Mouse position in window pixels (last known).
    ScreenPoint MousePosition() const { return m_mousePosition; }
    /// Held / pressed this frame / released this frame. Touches never show up here.
    bool MouseButtonHeld(MouseButton button) const { return m_mouseButtons.Held(ButtonIndex(button)); }
    bool MouseButtonPressed(MouseButton button) const { return m_mouseButtons.Pressed(ButtonIndex(button)); }
    bool MouseButtonReleased(MouseButton button) const {
        return m_mouseButtons.Released(ButtonIndex(button));
    }
    /// Wheel motion this frame, in notches: y positive away from the user, x positive right.
    float MouseWheelY() const { return m_wheelY; }
    float MouseWheelX() const { return m_wheelX; }

    /// Fingers on the screen now, in the order they went down, positions in window pixels.
    const std::vector<TouchPoint>& Touches() const { return m_touches; }

    /// The primary pointer (mouse left button or first finger) the UI and the floating joystick use.
    const PointerState& Pointer() const { return m_pointer; }

    /// The window lost / got back the keyboard focus during this frame.
    bool FocusLost() const { return m_focusLost; }
    bool FocusGained() const { return m_focusGained; }
    /// False from a focus loss until the focus comes back.
    bool HasFocus() const { return m_hasFocus; }

    /// The game controllers, merged.
    const GamepadSet& Gamepads() const { return m_gamepads; }
    /// A short shake of the pads that have motors (see GamepadSet::Rumble).
    int RumbleGamepads(float strength, int ms) { return m_gamepads.Rumble(strength, ms); }
    /// Held / pressed this frame / released this frame on any pad.
    bool GamepadButtonHeld(PadButton b) const { return m_gamepads.Held(b); }
    bool GamepadButtonPressed(PadButton b) const { return m_gamepads.Pressed(b); }
    bool GamepadButtonReleased(PadButton b) const { return m_gamepads.Released(b); }

  private:
    // Out-of-range values (negative included) index past the end, which the button sets ignore.
    static std::size_t KeyIndex(Key key) { return static_cast<std::size_t>(key); }
    static std::size_t ButtonIndex(MouseButton button) { return static_cast<std::size_t>(button); }
    static constexpr std::size_t kMouseButtons = 8;

    void AdvanceFrame();
    void OnKey(const SDL_Event& event);
    void OnMouseMotion(const SDL_Event& event);
    void OnMouseButton(const SDL_Event& event);
    void OnMouseWheel(const SDL_Event& event);
    void OnFinger(const SDL_Event& event);
    void OnWindow(const SDL_Event& event);
    void PointerDown(ScreenPoint at, PointerSource source);
    void PointerUp(ScreenPoint at);
    int KeyboardDirection(Key negA, Key negB, Key posA, Key posB) const;

    int m_windowWidth = kDefaultWindowWidth;
    int m_windowHeight = kDefaultWindowHeight;
    bool m_inFrame = false;

    ButtonSet<kKeyCount> m_keys;
    ButtonSet<kMouseButtons> m_mouseButtons;
    ScreenPoint m_mousePosition;
    float m_wheelX = 0.0f;
    float m_wheelY = 0.0f;

    std::vector<TouchPoint> m_touches;
    bool m_fingerIsPrimary = false;
    std::int64_t m_primaryFinger = 0;
    PointerState m_pointer;

    GamepadSet m_gamepads;
    bool m_focusLost = false, m_focusGained = false, m_hasFocus = true;
    int m_virtualX = 0;
    int m_virtualY = 0;
};

} // namespace engine
