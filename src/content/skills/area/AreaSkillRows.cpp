/*
 * Supplies the lingering skills' rows for two shared tables, one for the level-up cards and one
 * for the damage lines of the results panel. Both functions build a fresh vector from constants
 * and member pointers, so they keep no state and can run in any order. The two lists meet only in
 * the skill's id, the first string of a card and the last string of a results line.
 */
#include "content/skills/area/AreaSkillRows.h"

#include "content/progression/CardRowKit.h"

namespace content {

using namespace cards;

std::vector<CardDef> AreaSkillCards() {
    // Each card carries ten texts in level order, the first for gaining the skill and the other
    // nine for its upgrades. By these texts Molotov grows from one bottle to 1 + 9 = 10.
    return {
        Skill("Tornado", "Tornado", "icon_tornado", &U::tornado, &U::_tornado, &L::S_Tornado,
              {"A tornado roams among enemies and slows them.", "Tornado damage x1.3.", "+1 tornado.",
               "Stronger and longer slow.", "Tornado damage x1.3.", "+1 tornado.",
               "Stronger and longer slow.", "Tornado damage x1.3.", "+2 tornadoes.",
               "Much stronger, longer slow."}),
        Skill("FireShield", "Fire Shield", "icon_fire_shield", &U::FireShield, &U::_FireShield,
              &L::S_FireShield,
              {"A ring of fire flares around you, on and off.", "Shield damage x1.2.",
               "The shield burns 3 s longer.", "Shield damage x1.2.", "Shield damage x1.2.",
               "The shield burns 3 s longer.", "Shield damage x1.2.", "Shield damage x1.2.",
               "The shield burns 3 s longer.", "The shield never goes out."}),
        Skill("Wisp", "Wisp", "icon_wisp", &U::Wisp, &U::_Wisp, &L::s_Wisp,
              {"A wisp haunts an enemy and drains it.", "Wisp damage x1.5.", "Wisps come 2 s sooner.",
               "Wisp damage x1.5.", "+1 wisp.", "Wisp damage x1.5.", "Wisps come 2 s sooner.",
               "Wisp damage x1.5.", "+1 wisp.", "+1 wisp, 2 s sooner."}),
        Skill("Ice", "Ice Field", "icon_ice_field", &U::Ice, &U::_Ice, &L::s_Ice,
              {"Freezing fields slow enemies; with Thunder they call lightning.",
               "The next field comes sooner.", "Bigger fields.", "Longer slow, +1 lightning.",
               "Stronger slow.", "The next field comes sooner, +1 lightning.", "Bigger fields, +1 field.",
               "Longer slow.", "Stronger slow, +1 lightning.", "Much bigger, stronger, sooner."}),
        Skill("Monotov", "Molotov", "icon_molotov", &U::Monotov, &U::_Monotov, &L::s_Molotov,
              {"Hurls fire bottles that leave burning rings.", "+1 bottle.", "+1 bottle.",
               "+1 bottle, fire damage x1.5.", "+1 bottle.", "+1 bottle, fire burns 1 s longer.",
               "+1 bottle, fire damage x1.5.", "+1 bottle.", "+1 bottle, fire burns 1 s longer.",
               "+1 bottle, fire damage x1.5."}),
    };
}

// The closing string repeats the card's id letter for letter, "Monotov" included, so a new
// spelling has to go into both lists. Ice Field has a card but no line here.
std::vector<ResultLineDef> AreaResultLines() {
    using S = game::Stat_Skill_Manager;
    // The runs of spaces line the numbers up on the panel; they are part of each line's text.
    return {
        {{&S::t_fireshield, &S::DMG_Fireshield, "Fire Shield:        "}, "FireShield"},
        {{&S::t_wisp, &S::DMG_Wisp, "Wisp:                     "}, "Wisp"},
        {{&S::t_Tornado, &S::DMG_Tornado, "Tornado:               "}, "Tornado"},
        {{&S::t_Molotov, &S::DMG_Molotov, "Molotov:            "}, "Monotov"},
    };
}

} // namespace content
