/*
 * Reads a StoredValue as int, float or bool. Each converter tries its own type first, so a value
 * read as the type it was written with comes back unchanged.
 */
#include "engine/storage/StoredValue.h"

#include <climits>
#include <cmath>

namespace engine {

StoredType TypeOf(const StoredValue& value) {
    if (std::holds_alternative<int>(value)) return StoredType::Int;
    if (std::holds_alternative<float>(value)) return StoredType::Float;
    return StoredType::Bool;
}

int ToInt(const StoredValue& value, int def) {
    if (const int* i = std::get_if<int>(&value)) return *i;
    if (const bool* b = std::get_if<bool>(&value)) return *b ? 1 : 0;
    // Double holds INT_MAX exactly, while float would round it up to 2147483648 and blur the clamp
    // below.
    const double f = std::get<float>(value);
    if (std::isnan(f)) return def;
    // Clamp before rounding: converting an out-of-range double to int is undefined.
    if (f >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (f <= static_cast<double>(INT_MIN)) return INT_MIN;
    // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
    return static_cast<int>(std::lround(f));
}

float ToFloat(const StoredValue& value) {
    if (const float* f = std::get_if<float>(&value)) return *f;
    // Large ints lose precision here: 16777217 becomes 16777216.
    if (const int* i = std::get_if<int>(&value)) return static_cast<float>(*i);
    return std::get<bool>(value) ? 1.0f : 0.0f;
}

bool ToBool(const StoredValue& value, bool def) {
    if (const bool* b = std::get_if<bool>(&value)) return *b;
    if (const int* i = std::get_if<int>(&value)) return *i != 0;
    const float f = std::get<float>(value);
    if (std::isnan(f)) return def;
    return f != 0.0f;
}

} // namespace engine
