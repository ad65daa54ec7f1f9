#pragma once
// How the shop presents each power-up, in PowerUpSlot order: name, icon and what one level does.
#include <array>

namespace content {

struct PowerUpInfo {
    const char* name;
    const char* look;
    const char* what; ///< the stat it raises
    const char* sign; ///< "x" for factors, "+" for bonuses
};

inline constexpr std::array<PowerUpInfo, 11> kPowerUpInfo{{
    {"Might", "icon_damage", "Damage ", "x"},
    {"Haste", "icon_cooldown", "Attack speed ", "x"},
    {"Swift Boots", "icon_speed", "Move speed ", "+"},
    {"Vitality", "icon_health", "Max health ", "+"},
    {"Flower Birds", "item_flower", "Experience ", "+"},
    {"Recovery", "item_heart", "Regeneration ", "+"},
    {"Second Thoughts", "ui_star", "Rerolls ", "+"},
    {"God Hand", "icon_magnet", "Magnet range ", "+"},
    {"Fortune", "icon_luck", "Luck ", "+"},
    {"Phoenix", "item_feather", "Continues ", "+"},
    {"Bulwark", "icon_armor", "Armor ", "+"},
}};

} // namespace content
