#pragma once
// Cache prefetch hints for the per-step passes over thousands of components: the data is scattered
// over the heap, and asking for it a few iterations ahead hides most of the memory latency.
#include <cstddef>

namespace engine::physics_detail {

/// Hints that `bytes` bytes at `p` will be read soon. Never faults, even for null.
inline void Prefetch(const void* p, size_t bytes = 64) {
#if defined(__GNUC__) || defined(__clang__)
    const char* c = static_cast<const char*>(p);
    for (size_t off = 0; off < bytes; off += 64)
        __builtin_prefetch(c + off);
#else
    (void)p;
    (void)bytes;
#endif
}

/// How many slots ahead the passes ask for.
constexpr unsigned kPrefetchAhead = 8;

} // namespace engine::physics_detail
