#pragma once
// The heroes' basic-attack voices: each shot and each hit flash sounds like what it is (a bow's
// twang, a dagger's whistle, a bolt's zap, ice, glass). Synthesized like the rest of the bank.
#include <string>
#include <vector>

#include "engine/audio/Synth.h"

namespace content {

struct AttackSoundClip {
    std::string name;
    engine::SampleBuffer samples; ///< mono at Synth::kSampleRate, normalised
};

/// Renders every clip the attack templates name that the shared bank does not have yet.
std::vector<AttackSoundClip> RenderHeroAttackSounds();

} // namespace content
