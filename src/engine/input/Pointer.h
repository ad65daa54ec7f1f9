#pragma once

#include <cstdint>

namespace engine {

/// A position in window pixels (origin top-left, y down).
struct ScreenPoint {
    float x = 0.0f;
    float y = 0.0f;
};

/// Where the primary pointer's state came from last.
enum class PointerSource { None, Mouse, Touch };

/// The primary pointer: the mouse's left button, or a finger that went down while the pointer was up
/// (it stays primary until lifted; other fingers are ignored).
/// `pressed` and `released` last one frame; a tap inside one frame sets both with `down` false.
struct PointerState {
    ScreenPoint position;  ///< window pixels; keeps the last position after release
    bool down = false;     ///< held now
    bool pressed = false;  ///< went down this frame
    bool released = false; ///< went up this frame
    PointerSource source = PointerSource::None;
};

/// One finger on the touch screen, converted to window pixels.
struct TouchPoint {
    std::int64_t id = 0; ///< the platform's finger id, stable while the finger is down
    ScreenPoint position;
};

} // namespace engine
