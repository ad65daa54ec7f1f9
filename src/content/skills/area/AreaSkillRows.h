#pragma once
// The lingering skills' rows in the run's shared tables: the level-up cards and the results lines.
#include <vector>

#include "content/progression/CardCatalog.h"
#include "content/results/ResultLines.h"

namespace content {

std::vector<CardDef> AreaSkillCards();
std::vector<ResultLineDef> AreaResultLines();

} // namespace content
