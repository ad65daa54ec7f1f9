#include "content/items/ItemSounds.h"

namespace content {

namespace {

using W = engine::Waveform;

// Frequencies in Hz, times in s, envelopes {attack, decay, sustain, release}.
constexpr float kPeakDb = -4.0f;

// clang-format off
const std::vector<SoundClipDef> kClips = {
    // A deep boom with a bright crack: everything on screen goes.
    {"item_bomb", {
        {{.wave = W::Noise, .freq = 2000, .duration = 0.7f, .env = {0.002f, 0.3f, 0.2f, 0.3f},
          .volume = 1.0f, .lowPassHz = 5000, .lowPassEndHz = 200}},
        {{.wave = W::Sine, .freq = 110, .freqEnd = 35, .duration = 0.5f, .env = {0.002f, 0.25f, 0.3f, 0.15f},
          .volume = 1.0f}, 0.0f, 0.9f}}},
    // Glassy falling bells.
    {"item_freeze", {
        {{.wave = W::Sine, .freq = 2093, .duration = 0.5f, .env = {0.002f, 0.15f, 0.3f, 0.25f},
          .volume = 0.8f, .arp = {12, 7, 4, 0}, .arpCount = 4, .arpStep = 0.07f}},
        {{.wave = W::Noise, .freq = 0, .duration = 0.4f, .env = {0.05f, 0.2f, 0.2f, 0.15f},
          .volume = 0.3f, .highPassHz = 5000}, 0.0f, 0.3f}}},
    // A rising whoosh with a sparkle on top.
    {"item_gather", {
        {{.wave = W::Noise, .freq = 0, .duration = 0.45f, .env = {0.1f, 0.2f, 0.3f, 0.1f},
          .volume = 0.8f, .lowPassHz = 500, .lowPassEndHz = 4000, .highPassHz = 200}},
        {{.wave = W::Triangle, .freq = 1318.5f, .duration = 0.3f, .env = {0.002f, 0.1f, 0.3f, 0.1f},
          .volume = 0.6f, .arp = {0, 4, 7}, .arpCount = 3, .arpStep = 0.05f}, 0.15f, 0.6f}}},
    // A short heroic fanfare.
    {"item_life", {
        {{.wave = W::Square, .duty = 0.25f, .freq = 523.25f, .duration = 0.6f, .env = {0.005f, 0.15f, 0.5f, 0.2f},
          .volume = 0.7f, .arp = {0, 4, 7, 12}, .arpCount = 4, .arpStep = 0.09f, .lowPassHz = 4500}},
        {{.wave = W::Triangle, .freq = 261.63f, .duration = 0.6f, .env = {0.01f, 0.2f, 0.5f, 0.2f},
          .volume = 0.8f}, 0.0f, 0.6f}}},
};
// clang-format on

} // namespace

std::vector<RenderedClip> RenderItemSounds() {
    return RenderSoundTable(kClips, kPeakDb);
}

} // namespace content
