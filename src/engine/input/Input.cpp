/*
 * Turns SDL events into input state that can be read at any point of a frame. HandleEvent sorts
 * each event by type to a handler that updates keys, mouse, touches, focus or window size, and
 * passes the rest to the gamepad set. The mouse and finger handlers share one pointer through
 * PointerDown and PointerUp, with m_fingerIsPrimary deciding which of them may drive it.
 * AdvanceFrame clears what lasts one frame and leaves held state alone, so it has to run after the
 * frame's reads. The axis, submit and cancel queries combine the devices on demand and store
 * nothing.
 */
#include "engine/input/Input.h"

#include <SDL_events.h>
#include <SDL_touch.h>

#include <algorithm>
#include <cassert>
#include <type_traits>

namespace engine {

namespace {

// Events index the key and button tables with their own codes; these pin the engine's names to them.
static_assert(kKeyCount == SDL_NUM_SCANCODES);
static_assert(int(Key::A) == SDL_SCANCODE_A && int(Key::D) == SDL_SCANCODE_D &&
              int(Key::S) == SDL_SCANCODE_S && int(Key::W) == SDL_SCANCODE_W);
static_assert(int(Key::Enter) == SDL_SCANCODE_RETURN && int(Key::Escape) == SDL_SCANCODE_ESCAPE &&
              int(Key::Space) == SDL_SCANCODE_SPACE && int(Key::KeypadEnter) == SDL_SCANCODE_KP_ENTER &&
              int(Key::Back) == SDL_SCANCODE_AC_BACK);
static_assert(int(Key::Right) == SDL_SCANCODE_RIGHT && int(Key::Left) == SDL_SCANCODE_LEFT &&
              int(Key::Down) == SDL_SCANCODE_DOWN && int(Key::Up) == SDL_SCANCODE_UP);
static_assert(int(MouseButton::Left) == SDL_BUTTON_LEFT && int(MouseButton::Middle) == SDL_BUTTON_MIDDLE &&
              int(MouseButton::Right) == SDL_BUTTON_RIGHT && int(MouseButton::Back) == SDL_BUTTON_X1 &&
              int(MouseButton::Forward) == SDL_BUTTON_X2);
// Finger ids are stored and compared as they come, so the types must match exactly.
static_assert(std::is_same_v<SDL_FingerID, decltype(TouchPoint::id)>);

int Clamp1(int value) {
    return std::clamp(value, -1, 1);
}

} // namespace

void Input::SetWindowSize(int width, int height) {
    assert(width > 0 && height > 0 && "window size must be positive");
    // With asserts compiled out, a bad size is dropped and the former one stays in use for scaling
    // finger positions.
    if (width <= 0 || height <= 0) return;
    m_windowWidth = width;
    m_windowHeight = height;
}

void Input::BeginFrame() {
    // m_inFrame is still set only when EndFrame was not called. After a proper EndFrame nothing is
    // cleared here, so edges from events fed between the two calls survive.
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
        OnKey(event);
        break;
    case SDL_MOUSEMOTION:
        OnMouseMotion(event);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        OnMouseButton(event);
        break;
    case SDL_MOUSEWHEEL:
        OnMouseWheel(event);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
        OnFinger(event);
        break;
    case SDL_WINDOWEVENT:
        OnWindow(event);
        break;
    default:
        m_gamepads.HandleEvent(event);
        break;
    }
}

void Input::OnWindow(const SDL_Event& event) {
    const SDL_WindowEvent& window = event.window;
    // A zero size is filtered out here because SetWindowSize asserts on it.
    if (window.event == SDL_WINDOWEVENT_SIZE_CHANGED && window.data1 > 0 && window.data2 > 0)
        SetWindowSize(window.data1, window.data2);
    if (window.event == SDL_WINDOWEVENT_FOCUS_LOST) m_focusLost = true, m_hasFocus = false;
    if (window.event == SDL_WINDOWEVENT_FOCUS_GAINED) m_focusGained = true, m_hasFocus = true;
}

void Input::OnKey(const SDL_Event& event) {
    const SDL_KeyboardEvent& key = event.key;
    const auto index = static_cast<std::size_t>(key.keysym.scancode);
    if (key.type == SDL_KEYDOWN) {
        // Holding a key sends further key-down events with repeat set; counting them would raise a
        // new press edge each time.
        if (key.repeat == 0) m_keys.Press(index);
    } else {
        m_keys.Release(index);
    }
}

void Input::OnMouseMotion(const SDL_Event& event) {
    const SDL_MouseMotionEvent& motion = event.motion;
    if (motion.which == SDL_TOUCH_MOUSEID) return;
    m_mousePosition = {float(motion.x), float(motion.y)};
    // While a finger owns the pointer, the mouse updates only its own position.
    if (!m_fingerIsPrimary) m_pointer.position = m_mousePosition;
}

void Input::OnMouseButton(const SDL_Event& event) {
    const SDL_MouseButtonEvent& button = event.button;
    if (button.which == SDL_TOUCH_MOUSEID) return;
    m_mousePosition = {float(button.x), float(button.y)};
    const bool down = button.type == SDL_MOUSEBUTTONDOWN;
    if (down)
        m_mouseButtons.Press(button.button);
    else
        m_mouseButtons.Release(button.button);

    if (button.button != SDL_BUTTON_LEFT || m_fingerIsPrimary) return;
    // The source check drops a release whose press never reached the pointer: finger down, left
    // button down (ignored), finger up, button up. The source is still Touch at the last step, so
    // no second release is raised.
    if (down)
        PointerDown(m_mousePosition, PointerSource::Mouse);
    else if (m_pointer.source == PointerSource::Mouse)
        PointerUp(m_mousePosition);
}

void Input::OnMouseWheel(const SDL_Event& event) {
    const SDL_MouseWheelEvent& wheel = event.wheel;
    if (wheel.which == SDL_TOUCH_MOUSEID) return;
    // A flipped wheel reports reversed signs, so a preciseY of -1 is added as +1. Several wheel
    // events in one frame add up.
    const float flip = wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
    m_wheelX += wheel.preciseX * flip;
    m_wheelY += wheel.preciseY * flip;
}

void Input::OnFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    const Uint32 type = event.type;
    if (finger.touchId == SDL_MOUSE_TOUCHID) return;
    // SDL gives finger positions as fractions of the window: x 0.25 at a width of 1280 becomes
    // 320.
    const ScreenPoint at{finger.x * float(m_windowWidth), finger.y * float(m_windowHeight)};
    auto it = std::find_if(m_touches.begin(), m_touches.end(),
                           [&](const TouchPoint& t) { return t.id == finger.fingerId; });
    // m_primaryFinger keeps its old id after the finger lifts, so it means something only together
    // with the flag.
    const bool primary = m_fingerIsPrimary && finger.fingerId == m_primaryFinger;

    if (type == SDL_FINGERDOWN) {
        // A second down for a known id moves its entry, keeping one entry per finger.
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
        // Erasing keeps the remaining fingers in the order they went down.
        if (it != m_touches.end()) m_touches.erase(it);
        if (primary) {
            // No finger still on the screen is promoted; the pointer stays up until a new finger
            // or the left button goes down.
            m_fingerIsPrimary = false;
            PointerUp(at);
        }
    }
}

void Input::PointerDown(ScreenPoint at, PointerSource source) {
    m_pointer.position = at;
    m_pointer.source = source;
    // A down while already down still updates position and source, but raises no second press
    // edge.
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

int Input::KeyboardDirection(Key negA, Key negB, Key posA, Key posB) const {
    // Two keys for the same direction count once, so Left and A held with Right give 1 - 1 = 0.
    const int positive = (KeyHeld(posA) || KeyHeld(posB)) ? 1 : 0;
    const int negative = (KeyHeld(negA) || KeyHeld(negB)) ? 1 : 0;
    return positive - negative;
}

float Input::GetAxisRaw(InputAxis axis) const {
    int value = 0;
    if (axis == InputAxis::Horizontal) {
        value = KeyboardDirection(Key::Left, Key::A, Key::Right, Key::D) + m_gamepads.DigitalX();
    } else {
        value = KeyboardDirection(Key::Down, Key::S, Key::Up, Key::W) + m_gamepads.DigitalY();
    }
    // Keyboard, pads and virtual stick each give -1 to 1 and are summed before clamping: right on
    // keys and pad with virtual left is 1 + 1 - 1 = 1, while keys and pad alone make 2, cut to 1.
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
    return KeyPressed(Key::Enter) || KeyPressed(Key::KeypadEnter) || KeyPressed(Key::Space) ||
           GamepadButtonPressed(PadButton::A) || GamepadButtonPressed(PadButton::Start);
}

bool Input::CancelPressed() const {
    return KeyPressed(Key::Escape) || KeyPressed(Key::Back) || GamepadButtonPressed(PadButton::B);
}

} // namespace engine
