#include "engine/input/GamepadSet.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

float Normalise(std::int16_t value) {
    return std::max(-1.0f, static_cast<float>(value) / 32767.0f);
}

int Sign(float value, float deadZone) {
    if (value > deadZone) return 1;
    if (value < -deadZone) return -1;
    return 0;
}

} // namespace

GamepadSet::~GamepadSet() {
    for (Pad& pad : m_pads)
        if (pad.controller) SDL_GameControllerClose(pad.controller);
}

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
        if (event.caxis.axis < SDL_CONTROLLER_AXIS_MAX)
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
    Pad& pad = FindOrAdd(id);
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
    m_pads.erase(it);
    // Buttons only that pad held go up now, so nothing waits for a release that never comes.
    for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b) {
        const auto button = static_cast<SDL_GameControllerButton>(b);
        if (m_buttons.Held(Index(button)) && !Held(button)) m_buttons.Release(Index(button));
    }
}

GamepadSet::Pad& GamepadSet::FindOrAdd(SDL_JoystickID id) {
    for (Pad& pad : m_pads)
        if (pad.id == id) return pad;
    m_pads.push_back(Pad{});
    m_pads.back().id = id;
    return m_pads.back();
}

void GamepadSet::SetButton(SDL_JoystickID id, int button, bool down) {
    if (button < 0 || button >= SDL_CONTROLLER_BUTTON_MAX) return;
    FindOrAdd(id).buttons[button] = down;
    const auto b = static_cast<SDL_GameControllerButton>(button);
    if (down)
        m_buttons.Press(Index(b));
    else if (!Held(b))
        m_buttons.Release(Index(b));
}

bool GamepadSet::Held(SDL_GameControllerButton button) const {
    if (button < 0 || button >= SDL_CONTROLLER_BUTTON_MAX) return false;
    return std::any_of(m_pads.begin(), m_pads.end(), [button](const Pad& p) { return p.buttons[button]; });
}

float GamepadSet::Axis(SDL_GameControllerAxis axis) const {
    if (axis < 0 || axis >= SDL_CONTROLLER_AXIS_MAX) return 0.0f;
    float best = 0.0f;
    for (const Pad& pad : m_pads) {
        const float v = Normalise(pad.axes[axis]);
        if (std::fabs(v) > std::fabs(best)) best = v;
    }
    return best;
}

int GamepadSet::Digital(SDL_GameControllerAxis axis, SDL_GameControllerButton negative,
                        SDL_GameControllerButton positive) const {
    const int stick = Sign(Axis(axis), kDigitalDeadZone);
    if (stick != 0) return stick;
    return (Held(positive) ? 1 : 0) - (Held(negative) ? 1 : 0);
}

int GamepadSet::DigitalX() const {
    return Digital(SDL_CONTROLLER_AXIS_LEFTX, SDL_CONTROLLER_BUTTON_DPAD_LEFT,
                   SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
}

int GamepadSet::DigitalY() const {
    // SDL's stick y grows downwards; game "up" is +1.
    return -Digital(SDL_CONTROLLER_AXIS_LEFTY, SDL_CONTROLLER_BUTTON_DPAD_UP,
                    SDL_CONTROLLER_BUTTON_DPAD_DOWN);
}

int GamepadSet::Rumble(float strength, int ms) {
    const auto level = static_cast<Uint16>(std::clamp(strength, 0.0f, 1.0f) * 65535.0f);
    int taken = 0;
    for (Pad& pad : m_pads) {
        if (!pad.controller || !SDL_GameControllerHasRumble(pad.controller)) continue;
        if (SDL_GameControllerRumble(pad.controller, level, level, static_cast<Uint32>(std::max(ms, 0))) == 0)
            ++taken;
    }
    return taken;
}

} // namespace engine
