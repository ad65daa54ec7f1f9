#pragma once
// The voices of the skill objects that stay out after their cast: the electric ball's crackle, the
// soul sword's hum, the bubble's pop and the chain bolt's snap.
#include <vector>

#include "content/kit/SoundTable.h"

namespace content {

/// "orb_zap", "orb_soul", "orb_bubble", "orb_chain".
std::vector<RenderedClip> RenderOrbitSkillSounds();

} // namespace content
