#pragma once
// The looks of the bosses' skill objects: scythes, slashes, roots, ghost swords and the warnings.
#include "content/art/ArtKit.h"

namespace content::art {

void AddBossSkills(Looks& out);

} // namespace content::art
