/*
 * Supplies the data rows for the twelve strike-skill cards and for ten damage lines on the result
 * panel. Nothing is computed or stored here: each call builds a fresh vector of definitions. The
 * rows hold pointers to members, not values, so whoever receives them must supply the object to
 * read or change. The two lists meet through the skill key, the first string of a card and the
 * last string of a result line. Keys are separate from shown titles, so "Fire" is titled "Flame"
 * and "Rain" is titled "Star Rain".
 */
#include "content/skills/strike/StrikeSkillRows.h"

#include "content/progression/CardRowKit.h"

namespace content {

using namespace cards;
using engine::Color;

// Each row ties a key, title and icon name to two members of U and one of L, then gives ten texts:
// the first introduces the skill and the other nine tell what each further step adds. Light Arrow
// gets its texts from Repeat, as its steps share one wording. The three rows with "proj_" icons
// also pass through Tiled with a colour. The numbers in the texts are plain words, so they must be
// kept in step with the skill values by hand. For Spear, the start count of 5 plus 5, 5, 5 and 10
// gives the 30 named in StrikeSkillTableDef.
std::vector<CardDef> StrikeSkillCards() {
    return {
        Skill("Thunder", "Thunder", "icon_lightning", &U::thunder, &U::_thunder, &L::S_Thunder,
              {"Lightning strikes enemies near you.", "+1 lightning strike.", "Lightning damage x1.5.",
               "+1 lightning strike.", "Lightning damage x1.5.", "+2 lightning strikes.",
               "Lightning damage x1.5.", "+2 lightning strikes.", "Lightning damage x1.5.",
               "+3 lightning strikes."}),
        Skill("Fire", "Flame", "icon_fire_slash", &U::Fire, &U::_Fire, &L::S_Fire,
              {"Sets the ground under enemies ablaze.", "Flame damage x1.5.", "+1 flame.",
               "Flame damage x1.5.", "+1 flame.", "Flame damage x1.5.", "+2 flames.", "Flame damage x1.5.",
               "Flame damage x1.5.", "+2 flames."}),
        Tiled(Skill("Kameha", "Kameha", "proj_bolt_blue", &U::Kameha, &U::_Kameha, &L::S_Kameha,
                    {"Fires an energy beam from your hands.", "Beam damage x1.5.", "+1 beam.",
                     "Beam damage x1.5.", "+1 beam.", "Beam damage x1.5.", "+1 beam.", "Beam damage x1.5.",
                     "+1 beam.", "+1 beam, damage x1.5."}),
              Color::Hex(0x23306a)),
        Skill("LightArrow", "Light Arrow", "icon_light_arrow", &U::LightArrow, &U::_LightArrow,
              &L::S_LightArrow,
              Repeat("Looses arrows of light in every direction.", "+3 arrows, arrow damage x1.2.")),
        Skill("Shuriken", "Shuriken", "icon_shuriken", &U::Shuriken, &U::_Shuriken, &L::S_Shuriken,
              {"Throws shurikens at enemies in reach.", "+1 shuriken.", "Shuriken damage x1.4.",
               "+1 shuriken.", "Shuriken damage x1.4.", "+1 shuriken.", "Shuriken damage x1.4.",
               "+1 shuriken.", "Shuriken damage x1.4.", "+1 shuriken."}),
        Skill("Skull", "Ghost Skull", "icon_skull", &U::Skull, &U::_Skull, &L::S_Skull,
              {"A ghost skull follows you and shoots enemies.", "Skull damage x1.3, shoots faster.",
               "The skull learns a curse attack.", "Skull damage x1.3, shoots faster.",
               "Skull damage x1.3, shoots faster.", "Skull damage x1.3, shoots faster.", "+1 curse attack.",
               "Skull damage x1.3, shoots faster.", "Skull damage x1.3, shoots faster.", "+1 curse attack."}),
        Tiled(Skill("Boom", "Boom", "proj_bomb", &U::Boom, &U::_Boom, &L::s_Boom,
                    {"Lobs a bomb at your target.", "Bomb damage x1.5.", "+1 bomb.", "Bomb damage x1.5.",
                     "Bigger blasts.", "Bomb damage x1.5.", "+2 bombs.", "Bigger blasts.",
                     "Bomb damage x1.5.", "+3 bombs."}),
              Color::Hex(0x6a2230)),
        Tiled(Skill("Slash", "Slash", "proj_slash", &U::Slash, &U::_Slash, &L::s_Slash,
                    {"Cuts the air in front of you.", "+1 slash.", "Slash damage x1.5.",
                     "Slashes come 1 s sooner.", "+1 slash.", "Slash damage x1.5.", "+1 slash.",
                     "Slashes come 1 s sooner.", "Slash damage x1.5.", "+2 slashes."}),
              Color::Hex(0x3a4258)),
        Skill("Spear", "Spear Volley", "icon_spear", &U::Spear, &U::_Spear, &L::s_Spear,
              {"A volley of spears sweeps across the field.", "Spear damage x1.2.",
               "Volleys come 1 s sooner.", "+5 spears.", "Spear damage x1.3.", "Volleys come 1 s sooner.",
               "+5 spears.", "Spear damage x1.3.", "+5 spears.", "+10 spears."}),
        Skill("Rain", "Star Rain", "icon_rain", &U::Rain, &U::_Rain, &L::s_Rain,
              {"Stars rain down on the field around you.", "+5 stars.", "Star damage x1.3.",
               "+10 stars, the next rain comes sooner.", "Wider rain.", "Star damage x1.3.",
               "+10 stars, the next rain comes sooner.", "Star damage x1.3.", "Wider rain, damage x1.3.",
               "+15 stars, wider, sooner."}),
        Skill("SwordIce", "Ice Sword", "icon_ice_sword", &U::SwordIce, &U::_SwordIce, &L::s_SwordIce,
              {"Throws an ice sword that freezes a close enemy.", "Swords come 0.5 s sooner.",
               "Swords fly longer.", "Swords come 0.5 s sooner.", "Swords fly longer.",
               "Swords come 0.5 s sooner.", "Swords fly longer.", "0.5 s sooner, longer freeze.",
               "Swords fly longer, longer freeze.", "0.5 s sooner, longer freeze."}),
        Skill("Poison", "Toxic Bottle", "icon_toxic", &U::Poison, &U::_Poison, &L::s_Singed,
              {"Throws poison that stacks on enemies.", "The next bottle comes sooner.", "+1 poison stack.",
               "Poison damage x1.2.", "+1 bottle.", "The next bottle comes sooner.", "+1 poison stack.",
               "Poison damage x1.2.", "+1 bottle.", "+1 poison stack."}),
    };
}

// Each line pairs a time member and a damage member of the same skill with its label, followed by
// the card key. Because they are member pointers, a mismatched pair of the same types would still
// compile and show one skill's time beside another's damage. The key must match the one in
// StrikeSkillCards exactly: the Star Rain line uses "Rain", not its label. The order here is
// separate from the card order, with Boom first and Thunder fourth. Ice Sword and Toxic Bottle
// have cards but no line in this list.
std::vector<ResultLineDef> StrikeResultLines() {
    using S = game::Stat_Skill_Manager;
    // The runs of spaces line the numbers up on the panel; they are part of each line's text.
    return {
        {{&S::t_boom, &S::DMG_Boom, "Boom:                     "}, "Boom"},
        {{&S::t_kameha, &S::DMG_Kameha, "Kameha:                 "}, "Kameha"},
        {{&S::t_spear, &S::DMG_Spear, "Spear:                   "}, "Spear"},
        {{&S::t_thunder, &S::DMG_Thunder, "Thunder:               "}, "Thunder"},
        {{&S::t_Fire, &S::DMG_Fire, "Fire:                     "}, "Fire"},
        {{&S::t_lighArrow, &S::DMG_LighArrow, "Light Arrow:         "}, "LightArrow"},
        {{&S::t_Shuriken, &S::DMG_Shuriken, "Shuriken:             "}, "Shuriken"},
        {{&S::t_Skull, &S::DMG_Skull, "Skull:                   "}, "Skull"},
        {{&S::t_Slash, &S::DMG_Slash, "Slash:                   "}, "Slash"},
        {{&S::t_StarRain, &S::DMG_StarRain, "Star Rain:            "}, "Rain"},
    };
}

} // namespace content
