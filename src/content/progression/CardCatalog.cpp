/*
 * Collects the rows of the four skill folders and the nine cards defined here into the single list
 * of upgrade cards, arranged by kOrder. Cards() builds it on the first call and hands out the same
 * vector from then on. The level-up menu builds its objects by walking that list and later matches
 * them to it again by index, so order and length must stay fixed for the whole run.
 */
#include "content/progression/CardCatalog.h"

#include "content/kit/RowOrder.h"
#include "content/progression/CardRowKit.h"
#include "content/skills/area/AreaSkillRows.h"
#include "content/skills/clone/CloneSkillRows.h"
#include "content/skills/orbit/OrbitSkillRows.h"
#include "content/skills/strike/StrikeSkillRows.h"

namespace content {

namespace {

using namespace cards;
using engine::Color;

// The cards of no skill folder: the magnet, whose reach is the pickups', and the hero's stats.
std::vector<CardDef> SceneCards() {
    // All nine rows have a null pool field, which makes WireProgression put them into the level
    // system's own skill list. Luck, Armor and Exp also pass a null icon field and so get no icon
    // in the in-run row.
    return {
        Skill("Magnet", "Magnet", "icon_magnet", &U::MagNet, &U::_MagNet, nullptr,
              Repeat("Gems and gold fly to you from afar.", "Magnet reach +1.")),
        Stat("BaseDamage", "Might", "icon_damage", &U::baseDamage, &U::_baseDamage, "Damage +15%."),
        Stat("MoveSpeed", "Swiftness", "icon_speed", &U::moveSpeed, &U::_moveSpeed, "Move speed +10%."),
        Stat("MaxHealth", "Vitality", "icon_health", &U::maxHealth, &U::_maxHealth, "Max health +50."),
        Stat("AttackSpeed", "Haste", "icon_cooldown", &U::attackSpeed, &U::_attackSpeed,
             "Attacks come 15% faster."),
        Stat("CritRate", "Precision", "icon_crit", &U::critRate, &U::_critRate, "Critical chance +7%."),
        Stat("Luck", "Fortune", "icon_luck", &U::luck, nullptr, "Luck +5%: bigger gems drop more often."),
        Stat("Armor", "Iron Skin", "icon_armor", &U::armor, nullptr, "Armor +2: every hit hurts less."),
        Tiled(Stat("Exp", "Wisdom", "gem_blue", &U::exp, nullptr, "Experience gained +10%."),
              Color::Hex(0x1f4a5a)),
    };
}

// The card handler's field order; a skill's own rows live in its folder.
constexpr Obj U::*kOrder[] = {
    &U::tornado, &U::thunder, &U::Fire,       &U::Kameha,    &U::LightArrow, &U::Shuriken,    &U::FireShield,
    &U::MagNet,  &U::Skull,   &U::SoulSword,  &U::Boom,      &U::Eball,      &U::Wisp,        &U::Slash,
    &U::Spear,   &U::Clone,   &U::Rain,       &U::Bubble,    &U::Ice,        &U::Monotov,     &U::SwordIce,
    &U::Poison,  &U::Stattik, &U::baseDamage, &U::moveSpeed, &U::maxHealth,  &U::attackSpeed, &U::critRate,
    &U::luck,    &U::armor,   &U::exp,
};

// Rows are matched to kOrder by their card member pointer, not by id or by the order of the joined
// folders. A new card therefore needs its field in kOrder as well as its row.
std::vector<CardDef> Build() {
    return InOrder(
        Joined({AreaSkillCards(), StrikeSkillCards(), OrbitSkillCards(), CloneSkillCards(), SceneCards()}),
        std::span<Obj U::*const>(kOrder), [](const CardDef& d) { return d.card; });
}

} // namespace

// The static local lives until the program ends, so callers may keep references and pointers to
// single cards.
const std::vector<CardDef>& Cards() {
    static const std::vector<CardDef> cards = Build();
    return cards;
}

} // namespace content
