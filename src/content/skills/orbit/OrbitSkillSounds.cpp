#include "content/skills/orbit/OrbitSkillSounds.h"

namespace content {

namespace {

using W = engine::Waveform;

// Quiet (they repeat often); frequencies in Hz, times in s, envelopes {attack, decay, sustain, release}.
constexpr float kPeakDb = -6.0f;

// clang-format off
const std::vector<SoundClipDef> kClips = {
    // A crackle: noise bursts stepping through a buzzing square.
    {"orb_zap", {
        {{.wave = W::Square, .duty = 0.2f, .freq = 1600, .freqEnd = 900, .duration = 0.12f,
          .env = {0.001f, 0.06f, 0.2f, 0.04f}, .volume = 0.6f, .arp = {0, 12, 5}, .arpCount = 3, .arpStep = 0.03f}},
        {{.wave = W::Noise, .freq = 0, .duration = 0.1f, .env = {0.001f, 0.05f, 0.1f, 0.03f},
          .volume = 0.6f, .highPassHz = 3000}, 0.0f, 0.5f}}},
    // A hollow hum rising as the blade wakes.
    {"orb_soul", {
        {{.wave = W::Triangle, .freq = 300, .freqEnd = 620, .duration = 0.3f, .env = {0.05f, 0.15f, 0.3f, 0.1f},
          .volume = 0.8f, .vibratoHz = 7, .vibratoSemitones = 0.5f}},
        {{.wave = W::Noise, .freq = 0, .duration = 0.25f, .env = {0.06f, 0.12f, 0.1f, 0.07f},
          .volume = 0.3f, .lowPassHz = 1200, .lowPassEndHz = 3000}, 0.0f, 0.5f}}},
    // A wet blip, like a bubble leaving a straw.
    {"orb_bubble", {
        {{.wave = W::Sine, .freq = 380, .freqEnd = 900, .duration = 0.07f, .env = {0.001f, 0.04f, 0.2f, 0.02f},
          .volume = 0.9f}}}},
    // A sharp snap with a bright tail.
    {"orb_chain", {
        {{.wave = W::Saw, .freq = 2200, .freqEnd = 500, .duration = 0.1f, .env = {0.001f, 0.05f, 0.15f, 0.03f},
          .volume = 0.7f, .lowPassHz = 7000, .lowPassEndHz = 2000}},
        {{.wave = W::Noise, .freq = 0, .duration = 0.05f, .env = {0.001f, 0.02f, 0.0f, 0.02f},
          .volume = 0.7f, .highPassHz = 2500}, 0.0f, 0.6f}}},
};
// clang-format on

} // namespace

std::vector<RenderedClip> RenderOrbitSkillSounds() {
    return RenderSoundTable(kClips, kPeakDb);
}

} // namespace content
