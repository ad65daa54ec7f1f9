#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// One colour at a time in 0..1 along a gradient.
struct GradientColorKey {
    Color color;
    float time = 0.0f;
};

/// Colour keys blended linearly (alpha included). Keys may be in any order; a time before the first
/// key takes the first key's colour, after the last the last one's. No keys reads as white.
struct Gradient {
    std::vector<GradientColorKey> colorKeys;

    Gradient() = default;
    Gradient(std::vector<GradientColorKey> keys) : colorKeys(std::move(keys)) {}
    /// A gradient that is `color` everywhere.
    static Gradient Solid(Color color) { return Gradient({{color, 0.0f}}); }

    /// Colour at `t` (clamped to 0..1).
    Color Evaluate(float t) const;
};

} // namespace engine
