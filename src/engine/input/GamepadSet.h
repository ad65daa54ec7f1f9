#pragma once

#include "engine/input/ButtonSet.h"

#include <cstddef>
#include <cstdint>
#include <vector>

union SDL_Event;

namespace engine {

/// Buttons of a pad in the common layout, named by place (A is the bottom face button).
/// The values are the platform's own button numbers, so events index the tables unchanged.
enum class PadButton : int {
    A = 0,
    B = 1,
    X = 2,
    Y = 3,
    Back = 4,
    Home = 5,
    Start = 6,
    LeftStick = 7,
    RightStick = 8,
    LeftShoulder = 9,
    RightShoulder = 10,
    DpadUp = 11,
    DpadDown = 12,
    DpadLeft = 13,
    DpadRight = 14,
    Extra = 15, ///< share / capture / microphone, depending on the pad
    Paddle1 = 16,
    Paddle2 = 17,
    Paddle3 = 18,
    Paddle4 = 19,
    Touchpad = 20,
};
inline constexpr std::size_t kPadButtonCount = 21;

/// Sticks and triggers, numbered as the platform numbers them.
enum class PadAxis : int { LeftX = 0, LeftY = 1, RightX = 2, RightY = 3, LeftTrigger = 4, RightTrigger = 5 };
inline constexpr std::size_t kPadAxisCount = 6;

/// The connected game controllers, seen as one merged pad: a button is held when any pad holds it,
/// an axis reads the pad pushing it furthest. Opens controllers when the platform reports one added
/// (when its game controller subsystem is up) and forgets them on removal.
/// Button and axis events are tracked by instance id even for pads it did not open itself.
class GamepadSet {
  public:
    /// Stick travel (fraction of full range) below which a digital direction reads 0.
    static constexpr float kDigitalDeadZone = 0.3f;

    GamepadSet();
    GamepadSet(const GamepadSet&) = delete;
    GamepadSet& operator=(const GamepadSet&) = delete;
    /// Closes every controller it opened.
    ~GamepadSet();

    /// Feeds one event; returns true when it was a controller event.
    bool HandleEvent(const SDL_Event& event);
    /// Drops this frame's button edges.
    void EndFrame() { m_buttons.EndFrame(); }

    /// Number of pads known (opened or seen sending events).
    int Count() const;
    /// True while any pad holds the button.
    bool Held(PadButton button) const;
    /// True during the frame in which any pad pressed the button.
    bool Pressed(PadButton button) const { return m_buttons.Pressed(Index(button)); }
    /// True during the frame in which any pad released the button.
    bool Released(PadButton button) const { return m_buttons.Released(Index(button)); }
    /// Axis in -1..1 (stick y is positive down, as pads report it; triggers 0..1).
    float Axis(PadAxis axis) const;
    /// -1, 0 or 1 for the left stick x (outside the dead zone) or else the d-pad.
    int DigitalX() const;
    /// -1, 0 or 1 for up (+1) / down (-1) from the left stick y or else the d-pad.
    int DigitalY() const;
    /// Shakes every opened pad that can: `strength` 0..1 on both motors for `ms` milliseconds.
    /// Pads without motors are skipped. Returns how many pads took it.
    int Rumble(float strength, int ms);

  private:
    struct Pad; // holds the platform's controller handle; defined with the code that opens it

    static std::size_t Index(PadButton button) { return static_cast<std::size_t>(button); }
    void Open(int deviceIndex);
    void Remove(std::int32_t id);
    Pad& FindOrAdd(std::int32_t id);
    void SetButton(std::int32_t id, int button, bool down);
    int Digital(PadAxis axis, PadButton negative, PadButton positive) const;

    std::vector<Pad> m_pads;
    ButtonSet<kPadButtonCount> m_buttons; // merged edges
};

} // namespace engine
