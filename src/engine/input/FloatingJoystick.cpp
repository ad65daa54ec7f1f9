/*
 * Turns a pointer drag into a direction of length at most 1. A press inside the region fixes the
 * base and starts the drag. After that the region no longer matters, and each update measures the
 * pointer from the base until the pointer is up.
 */
#include "engine/input/FloatingJoystick.h"

#include "engine/input/Input.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace engine {

FloatingJoystick::FloatingJoystick(const FloatingJoystickDef& def) {
    SetDef(def);
}

void FloatingJoystick::SetDef(const FloatingJoystickDef& def) {
    assert(def.radius > 0.0f && "joystick radius must be positive");
    m_def = def;
    // Follow divides by the radius, so zero or less becomes 1 even when assertions are compiled
    // out; the negated test also catches NaN.
    if (!(m_def.radius > 0.0f)) m_def.radius = 1.0f;
}

void FloatingJoystick::Update(const Input& input) {
    Update(input.Pointer(), input.WindowWidth(), input.WindowHeight());
}

void FloatingJoystick::Update(const PointerState& pointer, int windowWidth, int windowHeight) {
    // The press edge is required so that a drag begun outside the region cannot start the joystick
    // by sliding in.
    if (pointer.pressed && pointer.down && !m_active &&
        InRegion(pointer.position, windowWidth, windowHeight)) {
        m_active = true;
        m_base = pointer.position;
    }
    if (!m_active) return;
    if (!pointer.down) {
        Reset();
        return;
    }
    Follow(pointer.position);
}

void FloatingJoystick::Reset() {
    m_active = false;
    m_horizontal = 0.0f;
    m_vertical = 0.0f;
    m_knob = m_base;
}

bool FloatingJoystick::InRegion(ScreenPoint p, int windowWidth, int windowHeight) const {
    const float left = m_def.regionX * float(windowWidth);
    const float top = m_def.regionY * float(windowHeight);
    const float right = left + m_def.regionWidth * float(windowWidth);
    const float bottom = top + m_def.regionHeight * float(windowHeight);
    return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom;
}

void FloatingJoystick::Follow(ScreenPoint pointer) {
    const float radius = m_def.radius;
    float dx = pointer.x - m_base.x;
    float dy = pointer.y - m_base.y;
    float length = std::sqrt(dx * dx + dy * dy);
    if (length > radius) {
        const float scale = radius / length;
        if (m_def.baseFollows) {
            // With radius 80 and the pointer 100 right of the base, scale is 0.8 and the base
            // moves 20 right, leaving the pointer 80 away.
            m_base.x = pointer.x - dx * scale;
            m_base.y = pointer.y - dy * scale;
        }
        dx *= scale;
        dy *= scale;
        length = radius;
    }
    m_knob = {m_base.x + dx, m_base.y + dy};
    if (length < m_def.deadZone * radius) {
        m_horizontal = 0.0f;
        m_vertical = 0.0f;
        return;
    }
    // Values are not rescaled past the dead zone: with radius 80, a 20 pixel drag gives 0.25.
    m_horizontal = std::clamp(dx / radius, -1.0f, 1.0f);
    m_vertical = std::clamp(-dy / radius, -1.0f, 1.0f);
}

} // namespace engine
