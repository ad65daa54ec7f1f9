#pragma once
// The companions' voices: the ghost's hollow shot and its ring, the collector's gulp, the revive
// chime and the fairy's twinkle.
#include <vector>

#include "content/kit/SoundTable.h"

namespace content {

/// "pet_shot", "pet_ring", "pet_gulp", "pet_revive", "pet_twinkle".
std::vector<RenderedClip> RenderPetSounds();

} // namespace content
