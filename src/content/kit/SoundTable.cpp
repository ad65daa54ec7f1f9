/*
 * Renders a table of layered synth clips into named sample buffers, one per row and in table
 * order.
 */
#include "content/kit/SoundTable.h"

namespace content {

std::vector<RenderedClip> RenderSoundTable(const std::vector<SoundClipDef>& clips, float peakDb) {
    std::vector<RenderedClip> out;
    out.reserve(clips.size());
    for (const SoundClipDef& clip : clips) {
        engine::SampleBuffer samples = engine::Synth::Mix(clip.layers);
        // Runs after the mix because summing layers changes the peak.
        engine::Synth::Normalize(samples, peakDb);
        out.push_back({clip.name, std::move(samples)});
    }
    return out;
}

} // namespace content
