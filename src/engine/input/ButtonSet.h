#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>

namespace engine {

/// Held / pressed-this-frame / released-this-frame state for N buttons numbered 0..N-1.
/// A press and a release inside one frame leave both edges set and the button not held,
/// so a tap shorter than a frame is still seen; several taps inside one frame are counted.
template <std::size_t N> class ButtonSet {
  public:
    /// Records a button going down. Ignores indices out of range and repeats while held.
    void Press(std::size_t index) {
        if (index >= N || m_held[index]) return;
        m_held[index] = true;
        m_pressed[index] = true;
        if (m_pressCount[index] < 255) ++m_pressCount[index];
    }

    /// Records a button going up. Ignores indices out of range and buttons not held.
    void Release(std::size_t index) {
        if (index >= N || !m_held[index]) return;
        m_held[index] = false;
        m_released[index] = true;
    }

    /// Releases every held button (a device went away), setting their released edges.
    void ReleaseAll() {
        m_released |= m_held;
        m_held.reset();
    }

    /// Drops this frame's edges; held state carries over.
    void EndFrame() {
        if (m_pressed.any()) m_pressCount.fill(0);
        m_pressed.reset();
        m_released.reset();
    }

    /// True while the button is down.
    bool Held(std::size_t index) const { return index < N && m_held[index]; }
    /// True during the frame in which the button went down.
    bool Pressed(std::size_t index) const { return index < N && m_pressed[index]; }
    /// How many times the button went down this frame.
    int PressCount(std::size_t index) const { return index < N ? m_pressCount[index] : 0; }
    /// True during the frame in which the button went up.
    bool Released(std::size_t index) const { return index < N && m_released[index]; }
    /// True when any button is down.
    bool AnyHeld() const { return m_held.any(); }

  private:
    std::bitset<N> m_held;
    std::bitset<N> m_pressed;
    std::bitset<N> m_released;
    std::array<std::uint8_t, N> m_pressCount{};
};

} // namespace engine
