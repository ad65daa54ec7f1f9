#pragma once
// The looks of the mini-bosses' skill objects: Glutmon's wind, Pumpking's shadow bullet and hole,
// Slimo's shock wave and acid.
#include "content/art/ArtKit.h"

namespace content::art {

void AddMiniBossSkills(Looks& out);

} // namespace content::art
