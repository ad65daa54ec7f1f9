#pragma once
// Every item kind the chests can hold: its template name, look, sound and, for stat items, its
// inventory id, panel texts and raise.
#include <array>

#include "engine/core/Math.h"

namespace content {

enum class ItemKind {
    ClearScreen,
    Freeze,
    Gather,
    Revival, // instant
    Feather,
    FlowerBuds,
    GoldNecklace,
    Multishot,
    Molotov,
    Poison,
    Blade,
    Crit,
    Shield,
    Regen,
    Magnet,
};

struct ItemDef {
    const char* name;
    ItemKind kind;
    const char* look;
    const char* sound;
    /// Stat items only: the inventory id (never 0, the id of an empty slot) and the panel texts.
    int id = 0;
    const char* title = "";
    const char* description = "";
    /// The item's own raise (the "editor" value of its component), where it has one.
    float value = 0;
    engine::Color tint = engine::Color::White();
};

struct ItemLookDef {
    /// Trigger radius (world units) and sprite scale of an item on the ground.
    float radius = 0.4f, scale = 1.1f;
    /// Seconds of the idle bob and its height; seconds of the vanish clip.
    float bobSeconds = 1.2f, bobHeight = 0.08f, vanishSeconds = 0.3f;
    /// An item that lands in a wall is moved onto open ground.
    bool fixWall = true;
};
inline constexpr ItemLookDef kItemLook{};

/// Id of an empty inventory slot.
inline constexpr int kEmptySlotId = 0;
/// Slots in the inventory row.
inline constexpr int kInventorySlots = 12;

inline constexpr std::array<ItemDef, 15> kItems{{
    {"Item_DestroyAll", ItemKind::ClearScreen, "item_bomb", "item_bomb"},
    {"Item_Freeze", ItemKind::Freeze, "item_freeze", "item_freeze"},
    {"Item_exp_all", ItemKind::Gather, "item_gather", "item_gather"},
    {"Item_Revival", ItemKind::Revival, "item_revival", "item_life"},
    {"Feather", ItemKind::Feather, "item_feather", "pickup_item", 1, "Swift Feather",
     "Basic attacks come 25% faster.", 1.25f},
    {"FlowerBuds", ItemKind::FlowerBuds, "item_flower", "pickup_item", 2, "Flower Buds",
     "Every gem gives 10% more experience.", 1.1f},
    {"Gold_Necklace", ItemKind::GoldNecklace, "item_necklace", "pickup_item", 3, "Gold Necklace",
     "Maximum health +20.", 20},
    {"Item_005", ItemKind::Multishot, "item_multishot", "pickup_item", 5, "Split Quiver",
     "One more projectile with every basic attack."},
    {"Item_007", ItemKind::Molotov, "item_molotov", "pickup_item", 7, "Blue Flame",
     "Molotov burns with the blue combo flame."},
    {"item_014", ItemKind::Poison, "item_poison", "pickup_item", 14, "Venom Vial",
     "Basic attacks poison: +50 poison damage."},
    {"Item_015", ItemKind::Blade, "item_blade", "pickup_item", 15, "Whetted Blade", "Base damage +2.", 2},
    {"Item_016", ItemKind::Crit, "item_crit", "pickup_item", 16, "Hawk Eye", "Critical rate +5%.", 0.05f},
    {"Item_017", ItemKind::Shield, "item_shield", "pickup_item", 17, "Iron Buckler", "Armor +1.", 1},
    {"Item_regen", ItemKind::Regen, "item_regen", "pickup_item", 18, "Troll Blood",
     "Regenerate 1% more of maximum health."},
    {"Magnet", ItemKind::Magnet, "item_magnet", "pickup_item", 19, "Lodestone",
     "Pickups are pulled from one unit farther."},
}};

} // namespace content
