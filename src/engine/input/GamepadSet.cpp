/*
 * Merges every known game controller into one virtual pad. HandleEvent takes SDL events and keeps
 * raw button and axis state per device in m_pads, while m_buttons holds the merged button state,
 * updated as events arrive. A merged button goes up only once no remaining pad holds it. Axes are
 * not merged on arrival: Axis compares the pads at each call, and the Digital functions build on
 * it with the d-pad as fallback.
 */
#include "engine/input/GamepadSet.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <type_traits>
#include <utility>

namespace engine {

// State of one device, keyed by SDL's instance id. It does not close its handle when destroyed, so
// whoever drops a Pad must close the controller first.
struct GamepadSet::Pad {
    SDL_JoystickID id = -1;
    SDL_GameController* controller = nullptr; // null when not opened by us
    // Kept per pad so that a release on one device can be checked against the others.
    std::array<bool, kPadButtonCount> buttons{};
    std::array<std::int16_t, kPadAxisCount> axes{};
};

namespace {

// The engine's pad names carry the platform's numbers, so events index the tables unchanged.
constexpr std::pair<PadButton, SDL_GameControllerButton> kSameButtons[] = {
    {PadButton::A, SDL_CONTROLLER_BUTTON_A},
    {PadButton::B, SDL_CONTROLLER_BUTTON_B},
    {PadButton::X, SDL_CONTROLLER_BUTTON_X},
    {PadButton::Y, SDL_CONTROLLER_BUTTON_Y},
    {PadButton::Back, SDL_CONTROLLER_BUTTON_BACK},
    {PadButton::Home, SDL_CONTROLLER_BUTTON_GUIDE},
    {PadButton::Start, SDL_CONTROLLER_BUTTON_START},
    {PadButton::LeftStick, SDL_CONTROLLER_BUTTON_LEFTSTICK},
    {PadButton::RightStick, SDL_CONTROLLER_BUTTON_RIGHTSTICK},
    {PadButton::LeftShoulder, SDL_CONTROLLER_BUTTON_LEFTSHOULDER},
    {PadButton::RightShoulder, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER},
    {PadButton::DpadUp, SDL_CONTROLLER_BUTTON_DPAD_UP},
    {PadButton::DpadDown, SDL_CONTROLLER_BUTTON_DPAD_DOWN},
    {PadButton::DpadLeft, SDL_CONTROLLER_BUTTON_DPAD_LEFT},
    {PadButton::DpadRight, SDL_CONTROLLER_BUTTON_DPAD_RIGHT},
    {PadButton::Extra, SDL_CONTROLLER_BUTTON_MISC1},
    {PadButton::Paddle1, SDL_CONTROLLER_BUTTON_PADDLE1},
    {PadButton::Paddle2, SDL_CONTROLLER_BUTTON_PADDLE2},
    {PadButton::Paddle3, SDL_CONTROLLER_BUTTON_PADDLE3},
    {PadButton::Paddle4, SDL_CONTROLLER_BUTTON_PADDLE4},
    {PadButton::Touchpad, SDL_CONTROLLER_BUTTON_TOUCHPAD},
};
constexpr std::pair<PadAxis, SDL_GameControllerAxis> kSameAxes[] = {
    {PadAxis::LeftX, SDL_CONTROLLER_AXIS_LEFTX},
    {PadAxis::LeftY, SDL_CONTROLLER_AXIS_LEFTY},
    {PadAxis::RightX, SDL_CONTROLLER_AXIS_RIGHTX},
    {PadAxis::RightY, SDL_CONTROLLER_AXIS_RIGHTY},
    {PadAxis::LeftTrigger, SDL_CONTROLLER_AXIS_TRIGGERLEFT},
    {PadAxis::RightTrigger, SDL_CONTROLLER_AXIS_TRIGGERRIGHT},
};

template <typename Pairs> constexpr bool SameNumbers(const Pairs& pairs) {
    for (const auto& [ours, theirs] : pairs)
        if (static_cast<int>(ours) != static_cast<int>(theirs)) return false;
    return true;
}

// Stops the build if a number differs or if SDL gains a button the table lacks; events index the
// arrays directly, so a mismatch would store state under the wrong button.
static_assert(SameNumbers(kSameButtons) && std::size(kSameButtons) == kPadButtonCount &&
              kPadButtonCount == SDL_CONTROLLER_BUTTON_MAX);
static_assert(SameNumbers(kSameAxes) && std::size(kSameAxes) == kPadAxisCount &&
              kPadAxisCount == SDL_CONTROLLER_AXIS_MAX);
static_assert(std::is_same_v<SDL_JoystickID, std::int32_t>);

// Maps a raw axis value to -1..1. The negative side has one step more: -32768 / 32767 is slightly
// below -1, hence the lower bound.
float Normalise(std::int16_t value) {
    return std::max(-1.0f, static_cast<float>(value) / 32767.0f);
}

int Sign(float value, float deadZone) {
    if (value > deadZone) return 1;
    if (value < -deadZone) return -1;
    return 0;
}

} // namespace

GamepadSet::GamepadSet() = default;

GamepadSet::~GamepadSet() {
    for (Pad& pad : m_pads)
        if (pad.controller) SDL_GameControllerClose(pad.controller);
}

// Returns true for the controller events handled here, even when one changes nothing, and false
// for all others.
bool GamepadSet::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
        Open(event.cdevice.which);
        return true;
    case SDL_CONTROLLERDEVICEREMOVED:
        Remove(event.cdevice.which);
        return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        SetButton(event.cbutton.which, event.cbutton.button, event.type == SDL_CONTROLLERBUTTONDOWN);
        return true;
    case SDL_CONTROLLERAXISMOTION:
        // The check keeps the event's axis number inside the array. Motion from an id not seen
        // before creates its pad record.
        if (event.caxis.axis < kPadAxisCount)
            FindOrAdd(event.caxis.which).axes[event.caxis.axis] = event.caxis.value;
        return true;
    default:
        return false;
    }
}

// The added event carries a device index; everything after it uses the instance id.
void GamepadSet::Open(int deviceIndex) {
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) return;
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        SDL_Log("Input: could not open game controller %d: %s", deviceIndex, SDL_GetError());
        return;
    }
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    // The record may already exist, without a handle, if a button or axis event came first; its
    // state is kept.
    Pad& pad = FindOrAdd(id);
    // SDL counts opens of the same device, so closing here only gives back the extra one and the
    // stored handle stays valid.
    if (pad.controller) {
        SDL_GameControllerClose(controller); // SDL sends "added" again for pads open at start-up
        return;
    }
    pad.controller = controller;
}

void GamepadSet::Remove(SDL_JoystickID id) {
    auto it = std::find_if(m_pads.begin(), m_pads.end(), [id](const Pad& p) { return p.id == id; });
    if (it == m_pads.end()) return;
    if (it->controller) SDL_GameControllerClose(it->controller);
    // Must come before the loop, because Held asks the pads still listed. If two pads hold A,
    // removing one leaves A held and removing the second releases it.
    m_pads.erase(it);
    // Buttons only that pad held go up now, so nothing waits for a release that never comes.
    for (std::size_t b = 0; b < kPadButtonCount; ++b) {
        const auto button = static_cast<PadButton>(b);
        if (m_buttons.Held(Index(button)) && !Held(button)) m_buttons.Release(Index(button));
    }
}

// A new pad starts with all buttons up and axes at 0. Use the returned reference at once, since
// adding or erasing a pad can invalidate it.
GamepadSet::Pad& GamepadSet::FindOrAdd(SDL_JoystickID id) {
    for (Pad& pad : m_pads)
        if (pad.id == id) return pad;
    m_pads.push_back(Pad{});
    m_pads.back().id = id;
    return m_pads.back();
}

// Includes pads known only from their events, with no open controller.
int GamepadSet::Count() const {
    return static_cast<int>(m_pads.size());
}

void GamepadSet::SetButton(SDL_JoystickID id, int button, bool down) {
    if (button < 0 || button >= static_cast<int>(kPadButtonCount)) return;
    // Stored before the merged state is touched, because the release branch calls Held, which
    // reads this array. If pads 1 and 2 both hold A and pad 1 lets go, Held is still true and no
    // release is recorded.
    FindOrAdd(id).buttons[button] = down;
    const auto b = static_cast<PadButton>(button);
    if (down)
        m_buttons.Press(Index(b));
    else if (!Held(b))
        m_buttons.Release(Index(b));
}

// Works from the pads' own state and not from m_buttons; Remove relies on the two differing to
// find buttons that have to go up.
bool GamepadSet::Held(PadButton button) const {
    const std::size_t i = Index(button);
    if (i >= kPadButtonCount) return false;
    return std::any_of(m_pads.begin(), m_pads.end(), [i](const Pad& p) { return p.buttons[i]; });
}

// The value furthest from zero wins: -0.6 on one pad and 0.4 on another give -0.6. On equal
// distance the earlier pad wins, and with no pads the result is 0. No dead zone is applied here.
float GamepadSet::Axis(PadAxis axis) const {
    const auto i = static_cast<std::size_t>(axis);
    if (i >= kPadAxisCount) return 0.0f;
    float best = 0.0f;
    for (const Pad& pad : m_pads) {
        const float v = Normalise(pad.axes[i]);
        if (std::fabs(v) > std::fabs(best)) best = v;
    }
    return best;
}

// The stick decides once it is past the dead zone; the d-pad counts only while the stick rests.
// Opposite d-pad directions held together cancel to 0.
int GamepadSet::Digital(PadAxis axis, PadButton negative, PadButton positive) const {
    const int stick = Sign(Axis(axis), kDigitalDeadZone);
    if (stick != 0) return stick;
    return (Held(positive) ? 1 : 0) - (Held(negative) ? 1 : 0);
}

int GamepadSet::DigitalX() const {
    return Digital(PadAxis::LeftX, PadButton::DpadLeft, PadButton::DpadRight);
}

// Up is passed as the negative direction to match the stick, so DpadUp alone gives 0 - 1 = -1,
// negated to +1.
int GamepadSet::DigitalY() const {
    // The pad's stick y grows downwards; game "up" is +1.
    return -Digital(PadAxis::LeftY, PadButton::DpadUp, PadButton::DpadDown);
}

// Runs both motors at the same level and returns how many pads accepted. Strength is clamped to
// 0..1 before scaling, so 0.5 becomes 32767 and 2 becomes 65535 without overflowing 16 bits.
int GamepadSet::Rumble(float strength, int ms) {
    const auto level = static_cast<Uint16>(std::clamp(strength, 0.0f, 1.0f) * 65535.0f);
    int taken = 0;
    for (Pad& pad : m_pads) {
        if (!pad.controller || !SDL_GameControllerHasRumble(pad.controller)) continue;
        // A negative duration becomes 0, as the unsigned conversion would otherwise turn it into a
        // huge one. SDL returns 0 on success.
        if (SDL_GameControllerRumble(pad.controller, level, level, static_cast<Uint32>(std::max(ms, 0))) == 0)
            ++taken;
    }
    return taken;
}

} // namespace engine
