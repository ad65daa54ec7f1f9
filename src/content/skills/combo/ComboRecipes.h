#pragma once
// Which learnt skill each combo changes, in the chest's field order (kComboPickups): the magic
// book reads it to tell the player what a combo gem needs.
#include <array>
#include <cstddef>

#include "content/skills/combo/ComboTuning.h"
#include "game/skills/combo/Skill_Combo.h"

namespace content {

struct ComboRecipe {
    ComboKind kind;
    /// Card id of the skill the combo changes.
    const char* skillCard;
    /// The flag the combo pickup sets once taken.
    bool game::Skill_Combo::*flag;
};

inline constexpr std::array<ComboRecipe, kComboPickups.size()> kComboRecipes{{
    {ComboKind::Molotov, "Monotov", &game::Skill_Combo::isComboMolotov},
    {ComboKind::Shuriken, "Shuriken", &game::Skill_Combo::isComboShuriken},
    {ComboKind::SwordIce, "SwordIce", &game::Skill_Combo::isComboSwordIce},
    {ComboKind::LightningSword, "Stattik", &game::Skill_Combo::isComboLightningSword},
    {ComboKind::EBall, "Eball", &game::Skill_Combo::isComboEBall},
    {ComboKind::Slash, "Slash", &game::Skill_Combo::isComboSlash},
    {ComboKind::Tornado, "Tornado", &game::Skill_Combo::isComboTornado},
    {ComboKind::Spear, "Spear", &game::Skill_Combo::ComboSpear},
}};

constexpr bool RecipesFollowPickups() {
    for (std::size_t i = 0; i < kComboRecipes.size(); ++i)
        if (kComboRecipes[i].kind != kComboPickups[i].kind) return false;
    return true;
}
static_assert(RecipesFollowPickups(), "one recipe per combo pickup, in the chest's field order");

} // namespace content
