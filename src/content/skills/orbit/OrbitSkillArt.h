#pragma once
// The looks of the skill objects that stay out after their cast (OrbitSkills.cpp).
#include "content/art/ArtKit.h"

namespace content::art {

void AddOrbitSkills(Looks& out);

} // namespace content::art
