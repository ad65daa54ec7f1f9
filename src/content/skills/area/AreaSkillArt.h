#pragma once
// The lingering skill objects' looks (tornadoes, Molotov bottles and rings, wisps).
#include "content/art/ArtKit.h"

namespace content::art {

void AddAreaSkills(Looks& out);

} // namespace content::art
