#pragma once
// The render module's small value types. Vec2, Color and Affine2D come from core's maths; the helpers
// here add what drawing needs on top of them (composition, tint products, rectangles).

#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

/// Axis-aligned rectangle; world units or pixels depending on the call.
struct RectF {
    float x = 0.0f, y = 0.0f, w = 0.0f, h = 0.0f;
};

/// Integer rectangle in pixels (atlas source rects).
struct RectI {
    int x = 0, y = 0, w = 0, h = 0;
};

/// 0..1 to 0..255, rounded; out-of-range values clamp.
inline std::uint8_t ChannelByte(float v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

/// A colour as the GPU takes it: 8 bits a channel, straight (not premultiplied) alpha.
struct Rgba8 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
};

inline Rgba8 ToRgba8(Color c) {
    return {ChannelByte(c.r), ChannelByte(c.g), ChannelByte(c.b), ChannelByte(c.a)};
}

/// One corner of screen-space geometry: pixel position (y down), colour, normalized texture coords.
/// Laid out as the renderer's own vertex, so buffers go to it unconverted (DrawCalls.cpp checks).
struct ScreenVertex {
    Vec2 position;
    Rgba8 color;
    Vec2 texCoord;
};

/// The map that applies `inner` first, then `outer`.
inline Affine2D Compose(const Affine2D& outer, const Affine2D& inner) {
    return {outer.a * inner.a + outer.c * inner.b,
            outer.b * inner.a + outer.d * inner.b,
            outer.a * inner.c + outer.c * inner.d,
            outer.b * inner.c + outer.d * inner.d,
            outer.a * inner.tx + outer.c * inner.ty + outer.tx,
            outer.b * inner.tx + outer.d * inner.ty + outer.ty};
}

/// Scale first, then rotate (radians, counter-clockwise), then translate.
inline Affine2D AffineTRS(Vec2 position, float radians, Vec2 scale) {
    const float cs = std::cos(radians), sn = std::sin(radians);
    return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, position.x, position.y};
}

inline Affine2D AffineTranslation(Vec2 position) {
    return {1, 0, 0, 1, position.x, position.y};
}

/// Channel-wise product (a tint applied to a colour).
inline Color Modulate(Color x, Color y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
}

/// Unclamped linear blend from x (t = 0) to y (t = 1).
inline Color Mix(Color x, Color y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}

} // namespace engine
