#pragma once
// Values of the gem and gold templates.
#include <cstdint>

namespace content {

struct GemDef {
    /// expGive of "expDrop", "expDropMedium", "expDropBig". With no luck a kill drops a small gem
    /// half the time, a medium one 5% and a big one 4%: about 1.1 experience a kill.
    int32_t small = 1, medium = 4, big = 10;
    /// Trigger radius, world units: large enough to catch while the hero runs past, since the
    /// magnet is off until a card, an item or the shop turns it on.
    float radius = 0.45f;
};

struct GoldDef {
    /// GoldTake of "Coin".
    int32_t coin = 5;
    /// "Item_Gold": goldMin (inclusive) to goldMax (exclusive).
    int32_t pileMin = 10, pileMax = 30;
    /// "Item_GoldBag": a chest's bigger sum.
    int32_t bagMin = 40, bagMax = 101;
    float radius = 0.35f;
    /// Seconds the yellow "+N" stays over the hero.
    float labelSeconds = 0.9f;
};

inline constexpr GemDef kGems{};
inline constexpr GoldDef kGold{};

} // namespace content
