#include "engine/input/Input.h"

#include <SDL_touch.h>

#include <algorithm>
#include <cassert>

namespace engine {

namespace {

int Clamp1(int value) {
    return std::clamp(value, -1, 1);
}

} // namespace

void Input::SetWindowSize(int width, int height) {
    assert(width > 0 && height > 0 && "window size must be positive");
    if (width <= 0 || height <= 0) return;
    m_windowWidth = width;
    m_windowHeight = height;
}

void Input::BeginFrame() {
    if (m_inFrame) AdvanceFrame();
    m_inFrame = true;
}

void Input::EndFrame() {
    AdvanceFrame();
    m_inFrame = false;
}

void Input::AdvanceFrame() {
    m_keys.EndFrame();
    m_mouseButtons.EndFrame();
    m_gamepads.EndFrame();
    m_wheelX = 0.0f;
    m_wheelY = 0.0f;
    m_pointer.pressed = false;
    m_pointer.released = false;
    m_focusLost = m_focusGained = false;
}

void Input::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        OnKey(event.key);
        break;
    case SDL_MOUSEMOTION:
        OnMouseMotion(event.motion);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        OnMouseButton(event.button);
        break;
    case SDL_MOUSEWHEEL:
        OnMouseWheel(event.wheel);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
        OnFinger(event.tfinger, event.type);
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && event.window.data1 > 0 &&
            event.window.data2 > 0)
            SetWindowSize(event.window.data1, event.window.data2);
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) m_focusLost = true, m_hasFocus = false;
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) m_focusGained = true, m_hasFocus = true;
        break;
    default:
        m_gamepads.HandleEvent(event);
        break;
    }
}

void Input::OnKey(const SDL_KeyboardEvent& key) {
    const auto index = static_cast<std::size_t>(key.keysym.scancode);
    if (key.type == SDL_KEYDOWN) {
        if (key.repeat == 0) m_keys.Press(index);
    } else {
        m_keys.Release(index);
    }
}

void Input::OnMouseMotion(const SDL_MouseMotionEvent& motion) {
    if (motion.which == SDL_TOUCH_MOUSEID) return;
    m_mousePosition = {float(motion.x), float(motion.y)};
    if (!m_fingerIsPrimary) m_pointer.position = m_mousePosition;
}

void Input::OnMouseButton(const SDL_MouseButtonEvent& button) {
    if (button.which == SDL_TOUCH_MOUSEID) return;
    m_mousePosition = {float(button.x), float(button.y)};
    const bool down = button.type == SDL_MOUSEBUTTONDOWN;
    if (down)
        m_mouseButtons.Press(ButtonIndex(button.button));
    else
        m_mouseButtons.Release(ButtonIndex(button.button));

    if (button.button != SDL_BUTTON_LEFT || m_fingerIsPrimary) return;
    if (down)
        PointerDown(m_mousePosition, PointerSource::Mouse);
    else if (m_pointer.source == PointerSource::Mouse)
        PointerUp(m_mousePosition);
}

void Input::OnMouseWheel(const SDL_MouseWheelEvent& wheel) {
    if (wheel.which == SDL_TOUCH_MOUSEID) return;
    const float flip = wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
    m_wheelX += wheel.preciseX * flip;
    m_wheelY += wheel.preciseY * flip;
}

void Input::OnFinger(const SDL_TouchFingerEvent& finger, Uint32 type) {
    if (finger.touchId == SDL_MOUSE_TOUCHID) return;
    const ScreenPoint at{finger.x * float(m_windowWidth), finger.y * float(m_windowHeight)};
    auto it = std::find_if(m_touches.begin(), m_touches.end(),
                           [&](const TouchPoint& t) { return t.id == finger.fingerId; });
    const bool primary = m_fingerIsPrimary && finger.fingerId == m_primaryFinger;

    if (type == SDL_FINGERDOWN) {
        if (it == m_touches.end())
            m_touches.push_back({finger.fingerId, at});
        else
            it->position = at;
        // A finger takes the pointer only when nothing else holds it.
        if (!m_fingerIsPrimary && !m_pointer.down) {
            m_fingerIsPrimary = true;
            m_primaryFinger = finger.fingerId;
            PointerDown(at, PointerSource::Touch);
        }
    } else if (type == SDL_FINGERMOTION) {
        if (it != m_touches.end()) it->position = at;
        if (primary) m_pointer.position = at;
    } else {
        if (it != m_touches.end()) m_touches.erase(it);
        if (primary) {
            m_fingerIsPrimary = false;
            PointerUp(at);
        }
    }
}

void Input::PointerDown(ScreenPoint at, PointerSource source) {
    m_pointer.position = at;
    m_pointer.source = source;
    if (m_pointer.down) return;
    m_pointer.down = true;
    m_pointer.pressed = true;
}

void Input::PointerUp(ScreenPoint at) {
    m_pointer.position = at;
    if (!m_pointer.down) return;
    m_pointer.down = false;
    m_pointer.released = true;
}

int Input::KeyboardDirection(SDL_Scancode negA, SDL_Scancode negB, SDL_Scancode posA,
                             SDL_Scancode posB) const {
    const int positive = (KeyHeld(posA) || KeyHeld(posB)) ? 1 : 0;
    const int negative = (KeyHeld(negA) || KeyHeld(negB)) ? 1 : 0;
    return positive - negative;
}

float Input::GetAxisRaw(InputAxis axis) const {
    int value = 0;
    if (axis == InputAxis::Horizontal) {
        value = KeyboardDirection(SDL_SCANCODE_LEFT, SDL_SCANCODE_A, SDL_SCANCODE_RIGHT, SDL_SCANCODE_D) +
                m_gamepads.DigitalX();
    } else {
        value = KeyboardDirection(SDL_SCANCODE_DOWN, SDL_SCANCODE_S, SDL_SCANCODE_UP, SDL_SCANCODE_W) +
                m_gamepads.DigitalY();
    }
    value += axis == InputAxis::Horizontal ? m_virtualX : m_virtualY;
    return float(Clamp1(value));
}

float Input::GetAxisRaw(std::string_view name) const {
    if (name == "Horizontal") return GetAxisRaw(InputAxis::Horizontal);
    if (name == "Vertical") return GetAxisRaw(InputAxis::Vertical);
    assert(false && "unknown input axis name");
    return 0.0f;
}

bool Input::SubmitPressed() const {
    return KeyPressed(SDL_SCANCODE_RETURN) || KeyPressed(SDL_SCANCODE_KP_ENTER) ||
           KeyPressed(SDL_SCANCODE_SPACE) || GamepadButtonPressed(SDL_CONTROLLER_BUTTON_A) ||
           GamepadButtonPressed(SDL_CONTROLLER_BUTTON_START);
}

bool Input::CancelPressed() const {
    return KeyPressed(SDL_SCANCODE_ESCAPE) || KeyPressed(SDL_SCANCODE_AC_BACK) ||
           GamepadButtonPressed(SDL_CONTROLLER_BUTTON_B);
}

} // namespace engine
