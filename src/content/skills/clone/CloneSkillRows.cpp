/*
 * Supplies the shadow clone's single level-up card, with ten texts in level order.
 */
#include "content/skills/clone/CloneSkillRows.h"

#include "content/progression/CardRowKit.h"

namespace content {

using namespace cards;

std::vector<CardDef> CloneSkillCards() {
    // By the texts, the upgrades add 1 + 1 + 2 clones to the first one, five in all.
    return {
        Skill("Clone", "Shadow Clone", "icon_clone", &U::Clone, &U::_Clone, &L::s_Clone,
              {"Shadow clones fight beside you for a while.", "Clones stay 1 s longer.",
               "Clones come 1 s sooner.", "+1 clone, stronger clones.", "Clones stay 1 s longer.",
               "Clones come 1 s sooner.", "+1 clone, stronger clones.", "Clones stay 1 s longer.",
               "Clones come 1 s sooner.", "+2 clones, much stronger."}),
    };
}

} // namespace content
