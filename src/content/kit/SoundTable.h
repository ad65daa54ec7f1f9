#pragma once
// A feature's own sounds as a table: each clip a name and the synth layers mixed into it, all
// normalised to one peak. The sound bank adds what the features render.
#include <string>
#include <vector>

#include "engine/audio/Synth.h"

namespace content {

/// One clip: its name in the sound bank and the layers mixed into it.
struct SoundClipDef {
    const char* name;
    std::vector<engine::Layer> layers;
};

/// A rendered clip, ready for the bank.
struct RenderedClip {
    std::string name;
    engine::SampleBuffer samples; ///< mono at Synth::kSampleRate, normalised
};

/// Mixes every clip of `clips` and normalises it to `peakDb` (dB full scale, e.g. -4).
std::vector<RenderedClip> RenderSoundTable(const std::vector<SoundClipDef>& clips, float peakDb);

} // namespace content
