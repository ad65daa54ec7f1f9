/*
 * Supplies the card texts and the result panel lines of four skills. Each card ties its id, title
 * and icon to members of the aliases U and L and carries ten texts, the first for learning the
 * skill and the rest for the levels after it. The result lines pair a time and a damage member
 * with a label and with the id of a card.
 */
#include "content/skills/orbit/OrbitSkillRows.h"

#include "content/progression/CardRowKit.h"

namespace content {

using namespace cards;

// The texts only describe what a level gives, so they must be kept in step with the code that
// applies it. With two swords to start from, the Soul Sword texts add up to 2 + 4 + 2 + 2 + 2 + 1
// = 13.
std::vector<CardDef> OrbitSkillCards() {
    const std::string sword = "+1 sword, sword damage x1.3.";
    return {
        Skill("SoulSword", "Soul Sword", "icon_ghost_sword", &U::SoulSword, &U::_SoulSword, &L::S_SoulSword,
              {"Ghost swords gather around you, then strike.", sword, sword, sword, sword, "+2 swords.",
               sword, sword, "+2 swords.", sword}),
        Skill("Eball", "Electric Ball", "icon_electric_ball", &U::Eball, &U::_Eball, &L::s_Eball,
              {"Electric balls circle you and shock enemies.", "+20 damage, faster orbit.", "+1 ball.",
               "+20 damage.", "+1 ball, the orbit lasts 5 s longer.", "+20 damage.", "+2 balls.",
               "The orbit lasts 5 s longer, faster.", "+2 balls, faster orbit.",
               "+2 balls that never leave you."}),
        Skill("Bubble", "Bubble Turret", "icon_bubble", &U::Bubble, &U::_Bubble, &L::s_Bubble,
              {"A bubble turret shoots at enemies.", "Bubble damage x1.5.", "Turrets shoot faster.",
               "Bubble damage x1.5.", "Turrets shoot faster.", "+2 turrets.", "Bubble damage x1.5.",
               "Turrets shoot faster.", "Faster, bubble damage x1.5.", "+2 turrets."}),
        Skill("Stattik", "Statikk", "icon_statikk", &U::Stattik, &U::_Stattik, &L::s_Stattik,
              {"A bolt leaps from enemy to enemy.", "+2 leaps.", "Bolt damage x1.2.",
               "+2 leaps, bolts come 1 s sooner.", "Bolt damage x1.2.", "+2 leaps.",
               "Bolt damage x1.2, 1 s sooner.", "+2 leaps.", "Bolt damage x1.2.", "+2 leaps, 1 s sooner."}),
    };
}

// The last string of each line repeats a card id from OrbitSkillCards, so both must change
// together.
std::vector<ResultLineDef> OrbitResultLines() {
    using S = game::Stat_Skill_Manager;
    // The runs of spaces line the numbers up on the panel; they are part of each line's text.
    return {
        {{&S::t_eball, &S::DMG_ElectricBall, "Electric Ball:           "}, "Eball"},
        {{&S::t_Bubble, &S::DMG_Bubble, "Bubble:                 "}, "Bubble"},
        {{&S::t_ghostSword, &S::DMG_GhostSword, "Ghost Sword:        "}, "SoulSword"},
    };
}

} // namespace content
