/*
 * Joins the result lines of the skill folders, arranges them in the panel's order by their label
 * member pointer, and copies them into the results component. The screen builds its rows from the
 * same list.
 */
#include "content/results/ResultLines.h"

#include "content/kit/RowOrder.h"
#include "content/skills/area/AreaSkillRows.h"
#include "content/skills/orbit/OrbitSkillRows.h"
#include "content/skills/strike/StrikeSkillRows.h"

namespace content {

namespace {

using S = game::Stat_Skill_Manager;

// The panel's order; a skill's own line lives in its folder.
constexpr S::Label S::*kOrder[] = {
    &S::t_boom,  &S::t_eball,  &S::t_fireshield, &S::t_kameha,     &S::t_spear,     &S::t_thunder,
    &S::t_wisp,  &S::t_Bubble, &S::t_Fire,       &S::t_ghostSword, &S::t_lighArrow, &S::t_Shuriken,
    &S::t_Skull, &S::t_Slash,  &S::t_Tornado,    &S::t_StarRain,   &S::t_Molotov,
};

} // namespace

// Built once, on the first call, and shared by all later ones.
const std::vector<ResultLineDef>& ResultLines() {
    static const std::vector<ResultLineDef> lines =
        InOrder(Joined({AreaResultLines(), StrikeResultLines(), OrbitResultLines()}),
                std::span<S::Label S::*const>(kOrder), [](const ResultLineDef& d) { return d.label; });
    return lines;
}

void GiveResultLines(S& stats) {
    const std::vector<ResultLineDef>& lines = ResultLines();
    // The target holds plain Line entries, so the copy drops `cardId`. Order and count stay those
    // of ResultLines(), which WireResults needs to pair labels by index.
    stats.lines.assign(lines.begin(), lines.end());
}

} // namespace content
