#pragma once
// The skill lines of the results screen in the order the panel fills them. Each skill folder defines
// its own lines (label, counter, the text before the value, the card whose icon the row shows).
#include <string_view>
#include <vector>

#include "game/results/Stat_Skill_Manager.h"

namespace content {

struct ResultLineDef : game::Stat_Skill_Manager::Line {
    /// The level-up card (CardDef::id) whose icon the line's row shows.
    std::string_view cardId;
};

const std::vector<ResultLineDef>& ResultLines();

/// Gives `stats` the lines it fills when the results show.
void GiveResultLines(game::Stat_Skill_Manager& stats);

} // namespace content
