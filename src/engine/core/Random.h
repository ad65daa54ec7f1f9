#pragma once
#include <cstdint>

namespace engine {

/// The one seedable random source (xoshiro128**). Same seed, same draws.
class Random {
  public:
    explicit Random(uint64_t seed = 1) { Seed(seed); }
    void Seed(uint64_t seed);
    uint32_t NextU32();
    /// Uniform in [0, 1], both ends possible.
    float Value();
    /// Uniform in [a, b] (either order), both ends possible.
    float Range(float a, float b);
    /// Integer from the first bound (included) towards the second (excluded), in either direction:
    /// Range(0, 3) gives 0..2, Range(7, -7) gives -6..7. Equal bounds give the bound.
    int Range(int a, int b);

  private:
    uint32_t m_s[4];
};

} // namespace engine
