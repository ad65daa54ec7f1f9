#pragma once

#include "engine/input/ButtonSet.h"

#include <SDL_events.h>
#include <SDL_gamecontroller.h>

#include <array>
#include <cstdint>
#include <vector>

namespace engine {

/// The connected game controllers, seen as one merged pad: a button is held when any pad holds it,
/// an axis reads the pad pushing it furthest. Opens controllers on SDL_CONTROLLERDEVICEADDED
/// (when SDL's game controller subsystem is up) and forgets them on removal.
/// Button and axis events are tracked by instance id even for pads it did not open itself.
class GamepadSet {
  public:
    /// Stick travel (fraction of full range) below which a digital direction reads 0.
    static constexpr float kDigitalDeadZone = 0.3f;

    GamepadSet() = default;
    GamepadSet(const GamepadSet&) = delete;
    GamepadSet& operator=(const GamepadSet&) = delete;
    /// Closes every controller it opened.
    ~GamepadSet();

    /// Feeds one event; returns true when it was a controller event.
    bool HandleEvent(const SDL_Event& event);
    /// Drops this frame's button edges.
    void EndFrame() { m_buttons.EndFrame(); }

    /// Number of pads known (opened or seen sending events).
    int Count() const { return static_cast<int>(m_pads.size()); }
    /// True while any pad holds the button.
    bool Held(SDL_GameControllerButton button) const;
    /// True during the frame in which any pad pressed the button.
    bool Pressed(SDL_GameControllerButton button) const { return m_buttons.Pressed(Index(button)); }
    /// True during the frame in which any pad released the button.
    bool Released(SDL_GameControllerButton button) const { return m_buttons.Released(Index(button)); }
    /// Axis in -1..1 (stick y is positive down, as SDL reports it; triggers 0..1).
    float Axis(SDL_GameControllerAxis axis) const;
    /// -1, 0 or 1 for the left stick x (outside the dead zone) or else the d-pad.
    int DigitalX() const;
    /// -1, 0 or 1 for up (+1) / down (-1) from the left stick y or else the d-pad.
    int DigitalY() const;
    /// Shakes every opened pad that can: `strength` 0..1 on both motors for `ms` milliseconds.
    /// Pads without motors are skipped. Returns how many pads took it.
    int Rumble(float strength, int ms);

  private:
    struct Pad {
        SDL_JoystickID id = -1;
        SDL_GameController* controller = nullptr; // null when not opened by us
        std::array<bool, SDL_CONTROLLER_BUTTON_MAX> buttons{};
        std::array<std::int16_t, SDL_CONTROLLER_AXIS_MAX> axes{};
    };

    static std::size_t Index(SDL_GameControllerButton button) { return static_cast<std::size_t>(button); }
    void Open(int deviceIndex);
    void Remove(SDL_JoystickID id);
    Pad& FindOrAdd(SDL_JoystickID id);
    void SetButton(SDL_JoystickID id, int button, bool down);
    int Digital(SDL_GameControllerAxis axis, SDL_GameControllerButton negative,
                SDL_GameControllerButton positive) const;

    std::vector<Pad> m_pads;
    ButtonSet<SDL_CONTROLLER_BUTTON_MAX> m_buttons; // merged edges
};

} // namespace engine
