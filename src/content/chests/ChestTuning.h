#pragma once
// What each chest kind holds and how it looks, and the food's values. A loot list names item
// templates; an entry listed twice is twice as likely to come up in the roll.
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "engine/core/Math.h"

namespace content {

/// One entry of a loot list: a template name and how many times it is listed.
struct LootEntry {
    const char* item = nullptr;
    int weight = 1;
};

/// A loot list with room for every item kind; built from a braced list or a shorter array.
struct LootList {
    static constexpr size_t kCapacity = 24;
    std::array<LootEntry, kCapacity> entries{};
    constexpr LootList() = default;
    constexpr LootList(std::initializer_list<LootEntry> list) {
        size_t i = 0;
        for (const LootEntry& e : list)
            if (i < kCapacity) entries[i++] = e;
    }
    template <size_t N> constexpr LootList(const std::array<LootEntry, N>& list) {
        static_assert(N <= kCapacity);
        for (size_t i = 0; i < N; ++i)
            entries[i] = list[i];
    }
    constexpr const LootEntry* begin() const { return entries.data(); }
    constexpr const LootEntry* end() const { return entries.data() + kCapacity; }
};

struct ChestKindDef {
    const char* name = "chest";
    /// Kind flags of the chest (neither: an ordinary chest, which also offers combos).
    bool Have1 = false, Have3 = false, Have5 = false;
    /// itemInChest, before combos.
    LootList loot{};
    /// World scale of the chest and its tint over the wooden look.
    float scale = 1;
    engine::Color tint = engine::Color::White();
    /// Trigger radius in world units before scale.
    float radius = 0.45f;
};

/// Enemies drop "chest" now and then: a bit of everything, rarely five items.
inline constexpr ChestKindDef kPlainChest{"chest",
                                          false,
                                          false,
                                          false,
                                          {{"Item_Gold", 3},
                                           {"Item_GoldBag", 1},
                                           {"meat", 2},
                                           {"Item_exp", 1},
                                           {"Item_DestroyAll", 1},
                                           {"Item_Freeze", 1},
                                           {"Item_exp_all", 1},
                                           {"Feather", 1},
                                           {"FlowerBuds", 1},
                                           {"Gold_Necklace", 1},
                                           {"Item_005", 1},
                                           {"Item_007", 1},
                                           {"item_014", 1},
                                           {"Item_015", 1},
                                           {"Item_016", 1},
                                           {"Item_017", 1},
                                           {"Item_regen", 1},
                                           {"Magnet", 1}},
                                          1.0f,
                                          engine::Color::White()};
/// "chest_Gold": all gold, one or three bags or piles.
inline constexpr ChestKindDef kGoldChest{"chest_Gold",
                                         false,
                                         true,
                                         false,
                                         {{"Item_GoldBag", 3}, {"Item_Gold", 1}},
                                         1.15f,
                                         engine::Color{1.0f, 0.86f, 0.38f, 1}};
/// "chestBoss": five items, heavy on gold, with the combos the hero may win.
inline constexpr ChestKindDef kBossChest{"chestBoss",
                                         false,
                                         false,
                                         true,
                                         {{"Item_GoldBag", 3},
                                          {"Item_Gold", 2},
                                          {"meat", 1},
                                          {"Item_exp", 1},
                                          {"Item_Revival", 1},
                                          {"Feather", 1},
                                          {"FlowerBuds", 1},
                                          {"Gold_Necklace", 1},
                                          {"Item_005", 1},
                                          {"Item_007", 1},
                                          {"item_014", 1},
                                          {"Item_015", 1},
                                          {"Item_016", 1},
                                          {"Item_017", 1},
                                          {"Item_regen", 1},
                                          {"Magnet", 1}},
                                         1.45f,
                                         engine::Color{1.0f, 0.62f, 0.9f, 1}};

inline constexpr std::array<ChestKindDef, 3> kChestKinds{kPlainChest, kGoldChest, kBossChest};

struct ChestLookDef {
    /// Seconds of the lid opening; the roll starts when it ends.
    float openSeconds = 0.4f;
    /// Seconds of the idle wobble loop and its size (share of the chest's size).
    float idleSeconds = 1.4f, idleWobble = 0.04f;
    /// How far the chest squashes and stretches while the lid springs up.
    float openSquash = 0.22f;
    /// Seconds the open chest stays before it fades (it is removed 1.5 s after the roll starts).
    float openedSeconds = 1.5f, fadeSeconds = 0.35f;
};
inline constexpr ChestLookDef kChestLook{};

struct FoodDef {
    /// Trigger radius in world units and sprite scale of "meat".
    float radius = 0.35f, scale = 0.9f;
};
inline constexpr FoodDef kFood{};

} // namespace content
