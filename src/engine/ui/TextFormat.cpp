/*
 * Turns numbers into label text. The float formatters deal with NaN and infinity first, then write
 * digits with to_chars, which ignores the locale, and pass them through Finish to drop the sign of
 * a zero.
 */
#include "engine/ui/TextFormat.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace engine {

namespace {

std::string Finish(const char* first, const char* last) {
    std::string out(first, last);
    // "-0", "-0.00": a minus sign on a zero looks like a bug on screen.
    if (!out.empty() && out[0] == '-' && out.find_first_not_of("-0.") == std::string::npos) out.erase(0, 1);
    return out;
}

} // namespace

int TextFormat::RoundHalfEven(float value) {
    if (std::isnan(value)) return 0;
    const double v = value;
    // Clamped before the cast, since converting an out-of-range value to int is undefined. A
    // double holds INT_MAX exactly; a float would round it up.
    if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
    double whole = std::floor(v);
    const double frac = v - whole;
    // floor keeps frac non-negative below zero too: -2.5 gives whole -3 and frac 0.5, and because
    // -3 is odd it steps up to -2.
    if (frac > 0.5 || (frac == 0.5 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
    return static_cast<int>(whole);
}

std::string TextFormat::Shortest(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    return Finish(buf, res.ptr);
}

std::string TextFormat::Padded(int value, int digits) {
    digits = std::clamp(digits, 1, 32);
    const long long v = value; // INT_MIN has no positive int
    std::string body = std::to_string(std::llabs(v));
    if (static_cast<int>(body.size()) < digits)
        body.insert(0, static_cast<size_t>(digits) - body.size(), '0');
    return v < 0 ? "-" + body : body;
}

std::string TextFormat::Fixed(float value, int decimals) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    decimals = std::clamp(decimals, 0, 9);
    char buf[80];
    // The largest float has 39 digits before the point, so with a sign, the point and 9 decimals
    // it needs 50 characters at most.
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
    if (res.ec != std::errc()) return "0";
    return Finish(buf, res.ptr);
}

} // namespace engine
