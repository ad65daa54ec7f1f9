/*
 * Expands one 64-bit seed into four 32-bit state words, which NextU32 steps as xoshiro128** does.
 * Value and both Range overloads draw from it, so the same seed and order of calls repeat the same
 * results.
 */
#include "engine/core/Random.h"

namespace engine {

static uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

void Random::Seed(uint64_t seed) {
    uint64_t a = SplitMix(seed), b = SplitMix(seed);
    m_s[0] = static_cast<uint32_t>(a);
    m_s[1] = static_cast<uint32_t>(a >> 32);
    m_s[2] = static_cast<uint32_t>(b);
    m_s[3] = static_cast<uint32_t>(b >> 32);
    // An all-zero state would yield nothing but zeros for ever.
    if ((m_s[0] | m_s[1] | m_s[2] | m_s[3]) == 0) m_s[0] = 1;
}

static uint32_t Rotl(uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

uint32_t Random::NextU32() {
    uint32_t result = Rotl(m_s[1] * 5, 7) * 9;
    uint32_t t = m_s[1] << 9;
    m_s[2] ^= m_s[0];
    m_s[3] ^= m_s[1];
    m_s[1] ^= m_s[2];
    m_s[0] ^= m_s[3];
    m_s[2] ^= t;
    m_s[3] = Rotl(m_s[3], 11);
    return result;
}

float Random::Value() {
    // 24 bits over 2^24 - 1 steps, so 0 and 1 both occur.
    return static_cast<float>(NextU32() >> 8) / 16777215.0f;
}

float Random::Range(float a, float b) {
    return a + (b - a) * Value();
}

int Random::Range(int a, int b) {
    // Spares a modulo by zero, and uses up no draw.
    if (a == b) return a;
    if (a < b) {
        uint32_t span = static_cast<uint32_t>(b - a);
        return a + static_cast<int>(NextU32() % span);
    }
    // Reversed: a included, b excluded -> (b, a].
    uint32_t span = static_cast<uint32_t>(a - b);
    // Range(5, 2) has span 3 and gives 5, 4 or 3.
    return a - static_cast<int>(NextU32() % span);
}

} // namespace engine
