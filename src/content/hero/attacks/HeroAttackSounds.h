#pragma once
// The heroes' basic-attack voices: each shot and each hit flash sounds like what it is (a bow's
// twang, a dagger's whistle, a bolt's zap, ice, glass). Synthesized like the rest of the bank.
#include <vector>

#include "content/kit/SoundTable.h"

namespace content {

/// Renders every clip the attack templates name that the shared bank does not have yet.
std::vector<RenderedClip> RenderHeroAttackSounds();

} // namespace content
