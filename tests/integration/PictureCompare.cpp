/*
 * Scores how far apart two pictures are by averaging colour over square regions, so a shifted edge
 * pixel barely counts while a changed area does. Compare takes the Mean of each region in both
 * surfaces, and the gaps feed the worst, mean and share figures that Describe prints.
 */
#include "integration/PictureCompare.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace picture {

namespace {

// Pitch counts bytes and may include row padding, so the row is found in bytes before the cast to
// 32-bit pixels.
std::uint32_t Pixel(const SDL_Surface& s, int x, int y) {
    const auto* row = static_cast<const std::uint8_t*>(s.pixels) + static_cast<size_t>(y) * s.pitch;
    return reinterpret_cast<const std::uint32_t*>(row)[x];
}

// Mean red, green and blue of a rectangle.
std::array<double, 3> Mean(const SDL_Surface& s, int x0, int y0, int w, int h) {
    std::array<double, 3> sum{};
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
            const std::uint32_t p = Pixel(s, x, y);
            sum[0] += (p >> 16) & 0xFF, sum[1] += (p >> 8) & 0xFF, sum[2] += p & 0xFF;
        }
    // An empty rectangle gives 0 instead of dividing by zero.
    const double n = std::max(1, w * h);
    return {sum[0] / n, sum[1] / n, sum[2] / n};
}

double CentreBrightness(const SDL_Surface& s) {
    const int w = std::min(400, s.w), h = std::min(300, s.h);
    const auto m = Mean(s, (s.w - w) / 2, (s.h - h) / 2, w, h);
    return 0.2126 * m[0] + 0.7152 * m[1] + 0.0722 * m[2];
}

} // namespace

std::string Difference::Describe() const {
    char text[200];
    std::snprintf(
        text, sizeof text,
        "%.1f%% of regions differ, worst %.1f at (%d, %d), mean %.2f, centre brightness %.1f vs %.1f",
        differentShare * 100, worstRegion, worstX, worstY, mean, brightnessA, brightnessB);
    return text;
}

Difference Compare(const SDL_Surface& a, const SDL_Surface& b, double tolerance, int region) {
    Difference d;
    // A mismatch scores as the largest difference; a region below 1 would also keep the loops from
    // advancing.
    if (a.w != b.w || a.h != b.h || region < 1) {
        d.worstRegion = d.mean = 255;
        d.differentShare = 1;
        return d;
    }
    double total = 0;
    int regions = 0, different = 0;
    for (int y = 0; y < a.h; y += region)
        for (int x = 0; x < a.w; x += region) {
            // Edge regions are clipped: width 100 with region 40 gives 40, 40, 20, each weighing
            // the same in the mean.
            const int w = std::min(region, a.w - x), h = std::min(region, a.h - y);
            const auto ma = Mean(a, x, y, w, h), mb = Mean(b, x, y, w, h);
            // The largest channel gap counts, not the sum: gaps of 10, 30 and 5 give 30.
            double diff = 0;
            for (int c = 0; c < 3; ++c)
                diff = std::max(diff, std::fabs(ma[c] - mb[c]));
            total += diff;
            ++regions;
            different += diff > tolerance;
            if (diff > d.worstRegion) d.worstRegion = diff, d.worstX = x, d.worstY = y;
        }
    d.mean = regions ? total / regions : 0;
    d.differentShare = regions ? static_cast<double>(different) / regions : 0;
    d.brightnessA = CentreBrightness(a);
    d.brightnessB = CentreBrightness(b);
    return d;
}

} // namespace picture
