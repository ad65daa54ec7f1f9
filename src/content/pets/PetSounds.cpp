#include "content/pets/PetSounds.h"

namespace content {

namespace {

using W = engine::Waveform;

// Quiet (companions fire often); frequencies in Hz, times in s, envelopes {attack, decay, sustain, release}.
constexpr float kPeakDb = -7.0f;

// clang-format off
const std::vector<SoundClipDef> kClips = {
    // A hollow "hoo" dropping away.
    {"pet_shot", {
        {{.wave = W::Triangle, .freq = 820, .freqEnd = 360, .duration = 0.1f, .env = {0.003f, 0.06f, 0.2f, 0.03f},
          .volume = 0.8f, .vibratoHz = 18, .vibratoSemitones = 0.6f}}}},
    // A swelling wail as the ring leaves.
    {"pet_ring", {
        {{.wave = W::Triangle, .freq = 260, .freqEnd = 700, .duration = 0.45f, .env = {0.08f, 0.2f, 0.4f, 0.15f},
          .volume = 0.9f, .vibratoHz = 6, .vibratoSemitones = 0.8f}},
        {{.wave = W::Noise, .freq = 0, .duration = 0.4f, .env = {0.1f, 0.2f, 0.2f, 0.1f},
          .volume = 0.3f, .lowPassHz = 900, .lowPassEndHz = 2400}, 0.0f, 0.4f}}},
    // A low wet gulp.
    {"pet_gulp", {
        {{.wave = W::Sine, .freq = 520, .freqEnd = 180, .duration = 0.09f, .env = {0.002f, 0.05f, 0.2f, 0.03f},
          .volume = 1.0f}}}},
    // A rising three-note chime.
    {"pet_revive", {
        {{.wave = W::Square, .duty = 0.25f, .freq = 660, .duration = 0.42f, .env = {0.005f, 0.12f, 0.4f, 0.15f},
          .volume = 0.7f, .arp = {0, 4, 7}, .arpCount = 3, .arpStep = 0.1f, .lowPassHz = 5000}}}},
    // A bright sparkle.
    {"pet_twinkle", {
        {{.wave = W::Sine, .freq = 1900, .freqEnd = 2600, .duration = 0.08f, .env = {0.002f, 0.04f, 0.2f, 0.03f},
          .volume = 0.7f, .arp = {0, 7}, .arpCount = 2, .arpStep = 0.03f}}}},
};
// clang-format on

} // namespace

std::vector<RenderedClip> RenderPetSounds() {
    return RenderSoundTable(kClips, kPeakDb);
}

} // namespace content
