#pragma once
// The shadow clone's rows in the run's shared tables: the level-up cards.
#include <vector>

#include "content/progression/CardCatalog.h"

namespace content {

std::vector<CardDef> CloneSkillCards();

} // namespace content
