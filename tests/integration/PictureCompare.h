#pragma once
// Region-by-region comparison of two frames of the same size: renderers differ by a pixel at an edge
// or a rounding of a blend, never by what a region looks like.
#include <SDL.h>

#include <string>

namespace picture {

struct Difference {
    double worstRegion = 0;    ///< largest mean channel difference of one region, 0..255
    double mean = 0;           ///< mean channel difference over the whole frame, 0..255
    double differentShare = 0; ///< share of regions whose difference passes the tolerance
    int worstX = 0, worstY = 0;
    double brightnessA = 0, brightnessB = 0; ///< mean grey of the centre region of each frame
    std::string Describe() const;
};

/// Compares ARGB8888 surfaces in square regions of `region` px; a region differs when one channel's
/// mean moves by more than `tolerance`. Sizes must match.
Difference Compare(const SDL_Surface& a, const SDL_Surface& b, double tolerance, int region = 40);

} // namespace picture
