#pragma once
// The eight combo pickups a chest can release: template name (the chest field it fills), look,
// the text that rises over the hero and its colour. Shared pickup values below.
#include <array>

#include "engine/core/Math.h"

namespace content {

/// Which component grants the combo.
enum class ComboKind { Molotov, Shuriken, SwordIce, LightningSword, EBall, Slash, Tornado, Spear };

struct ComboPickupDef {
    ComboKind kind;
    /// Template name; also the name of the chest field it fills.
    const char* name;
    const char* look;
    const char* label;
    engine::Color labelColor;
};

// Chest field order.
inline constexpr std::array<ComboPickupDef, 8> kComboPickups{{
    {ComboKind::Molotov, "combo_Molotov", "combo_pickup_molotov", "BLUE FLAME MOLOTOV!",
     engine::Color::Hex(0x5ab4ff)},
    {ComboKind::Shuriken, "combo_Shuriken", "combo_pickup_shuriken", "TRIPLE SHURIKEN!",
     engine::Color::Hex(0xc8cad9)},
    {ComboKind::SwordIce, "combo_SwordIce", "combo_pickup_sword_ice", "ICE SWORD STORM!",
     engine::Color::Hex(0x9fe8ff)},
    {ComboKind::LightningSword, "combo_EletricSword", "combo_pickup_lightning_sword", "LIGHTNING SWORD!",
     engine::Color::Hex(0xffd040)},
    {ComboKind::EBall, "combo_EBall", "combo_pickup_eball", "STORM BALLS!", engine::Color::Hex(0x9ad8ff)},
    {ComboKind::Slash, "combo_Slash", "combo_pickup_slash", "BLOOD SLASH!", engine::Color::Hex(0xff8f7a)},
    {ComboKind::Tornado, "combo_Tornado", "combo_pickup_tornado", "TORNADO RING!",
     engine::Color::Hex(0xe0b4ff)},
    {ComboKind::Spear, "combo_Spear", "combo_pickup_spear", "SPEAR RISE!", engine::Color::Hex(0xffc070)},
}};

struct ComboPickupLookDef {
    /// Trigger radius in world units and sprite scale.
    float radius = 0.5f, scale = 1.1f;
    /// Volume of the pickup sound "pickup_combo".
    float volume = 0.7f;
    /// Drawn above gems and chests, below everything that moves.
    int sortingOrder = -80;
};
inline constexpr ComboPickupLookDef kComboPickupLook{};

} // namespace content
