#include "content/hero/attacks/HeroAttackSounds.h"

namespace content {

namespace {

using W = engine::Waveform;

// Shots repeat every second: a little under the bank's other effects.
constexpr float kPeakDb = -4.0f;

// Frequencies in Hz, times in s, envelopes {attack, decay, sustain, release}.
// clang-format off
const std::vector<SoundClipDef> kClips = {
    // A plucked string: a bright triangle snapping down, and the thump of the bow.
    {"atk_arrow", {
        {{.wave = W::Triangle, .freq = 660, .freqEnd = 520, .duration = 0.16f, .env = {0.001f, 0.06f, 0.25f, 0.06f},
          .volume = 0.9f, .vibratoHz = 30, .vibratoSemitones = 0.3f}},
        {{.wave = W::Noise, .freq = 0, .duration = 0.05f, .env = {0.001f, 0.03f, 0.0f, 0.01f},
          .volume = 0.5f, .lowPassHz = 1800}, 0.0f, 0.5f}}},
    // A quick whistle through the air.
    {"atk_dagger", {
        {{.wave = W::Noise, .freq = 0, .duration = 0.12f, .env = {0.02f, 0.06f, 0.1f, 0.03f},
          .volume = 1.0f, .lowPassHz = 3000, .lowPassEndHz = 8000, .highPassHz = 1500}},
        {{.wave = W::Sine, .freq = 1800, .freqEnd = 2600, .duration = 0.1f, .env = {0.01f, 0.05f, 0.2f, 0.03f},
          .volume = 0.35f}, 0.01f, 0.6f}}},
    // An electric zap: a buzzing saw falling fast.
    {"atk_bolt", {
        {{.wave = W::Saw, .freq = 1400, .freqEnd = 300, .duration = 0.14f, .env = {0.001f, 0.08f, 0.2f, 0.04f},
          .volume = 0.8f, .vibratoHz = 45, .vibratoSemitones = 1.0f, .lowPassHz = 5000, .lowPassEndHz = 1500}},
        {{.wave = W::Square, .duty = 0.125f, .freq = 2100, .freqEnd = 700, .duration = 0.08f,
          .env = {0.001f, 0.05f, 0.1f, 0.02f}, .volume = 0.3f}, 0.0f, 0.5f}}},
    // Crystal: two glassy partials ringing over a cold hiss.
    {"atk_ice", {
        {{.wave = W::Sine, .freq = 2093, .duration = 0.22f, .env = {0.001f, 0.1f, 0.2f, 0.1f}, .volume = 0.8f}},
        {{.wave = W::Sine, .freq = 3136, .duration = 0.18f, .env = {0.001f, 0.08f, 0.15f, 0.08f}, .volume = 0.5f},
         0.01f, 0.6f},
        {{.wave = W::Noise, .freq = 0, .duration = 0.1f, .env = {0.005f, 0.06f, 0.0f, 0.03f},
          .volume = 0.6f, .highPassHz = 4000}, 0.0f, 0.5f}}},
    // A soft lob: air rising, a wooden cork knock.
    {"atk_throw", {
        {{.wave = W::Noise, .freq = 0, .duration = 0.14f, .env = {0.03f, 0.07f, 0.1f, 0.03f},
          .volume = 0.8f, .lowPassHz = 700, .lowPassEndHz = 2200}},
        {{.wave = W::Triangle, .freq = 420, .freqEnd = 360, .duration = 0.05f, .env = {0.001f, 0.03f, 0.0f, 0.01f},
          .volume = 0.6f}, 0.0f, 0.6f}}},
    // A wet thunk of an arrowhead.
    {"hit_arrow", {
        {{.wave = W::Square, .freq = 180, .freqEnd = 80, .duration = 0.07f, .env = {0.001f, 0.04f, 0.1f, 0.02f},
          .volume = 0.8f, .lowPassHz = 1200}},
        {{.wave = W::Noise, .freq = 0, .duration = 0.03f, .env = {0.001f, 0.02f, 0.0f, 0.008f},
          .volume = 0.6f, .lowPassHz = 3000}, 0.0f, 0.5f}}},
    // Steel on hide: a short metallic tick.
    {"hit_blade", {
        {{.wave = W::Square, .duty = 0.25f, .freq = 1900, .freqEnd = 1300, .duration = 0.05f,
          .env = {0.001f, 0.03f, 0.1f, 0.015f}, .volume = 0.6f, .lowPassHz = 6000}},
        {{.wave = W::Noise, .freq = 0, .duration = 0.05f, .env = {0.001f, 0.03f, 0.0f, 0.01f},
          .volume = 0.7f, .highPassHz = 1200}, 0.0f, 0.6f}}},
    // A magic pop: a bubble-like upward blip.
    {"hit_magic", {
        {{.wave = W::Sine, .freq = 500, .freqEnd = 1400, .duration = 0.09f, .env = {0.001f, 0.05f, 0.2f, 0.03f},
          .volume = 0.9f}},
        {{.wave = W::Noise, .freq = 0, .duration = 0.04f, .env = {0.001f, 0.02f, 0.0f, 0.01f},
          .volume = 0.4f, .lowPassHz = 4000}, 0.0f, 0.5f}}},
    // The stun crackle: a looping arpeggio of buzzes.
    {"hit_zap", {
        {{.wave = W::Square, .duty = 0.125f, .freq = 900, .duration = 0.2f, .env = {0.001f, 0.1f, 0.3f, 0.05f},
          .volume = 0.7f, .arp = {0, 7, 3, 10}, .arpCount = 4, .arpStep = 0.025f, .arpLoop = true,
          .lowPassHz = 5000}},
        {{.wave = W::Noise, .freq = 6000, .duration = 0.16f, .env = {0.001f, 0.08f, 0.1f, 0.04f},
          .volume = 0.5f, .highPassHz = 2000}, 0.0f, 0.5f}}},
    // Ice shattering: bright noise and a falling glassy ping.
    {"hit_ice", {
        {{.wave = W::Noise, .freq = 0, .duration = 0.12f, .env = {0.001f, 0.06f, 0.1f, 0.04f},
          .volume = 0.9f, .highPassHz = 3000}},
        {{.wave = W::Sine, .freq = 2637, .freqEnd = 1760, .duration = 0.15f, .env = {0.001f, 0.07f, 0.15f, 0.06f},
          .volume = 0.6f}, 0.0f, 0.6f}}},
    // Glass breaking into a fizzing cloud.
    {"hit_glass", {
        {{.wave = W::Noise, .freq = 0, .duration = 0.08f, .env = {0.001f, 0.04f, 0.0f, 0.02f},
          .volume = 1.0f, .highPassHz = 2500}},
        {{.wave = W::Triangle, .freq = 3000, .freqEnd = 2200, .duration = 0.12f, .env = {0.001f, 0.05f, 0.2f, 0.05f},
          .volume = 0.4f, .arp = {0, 5, 12}, .arpCount = 3, .arpStep = 0.02f}, 0.0f, 0.6f},
        {{.wave = W::Noise, .freq = 1500, .duration = 0.35f, .env = {0.05f, 0.15f, 0.3f, 0.15f},
          .volume = 0.5f, .lowPassHz = 2500, .lowPassEndHz = 600}, 0.05f, 0.5f}}},
    // A small fireball going off: softer and shorter than the bomb.
    {"fire_burst", {
        {{.wave = W::Noise, .freq = 3000, .duration = 0.35f, .env = {0.002f, 0.15f, 0.2f, 0.15f},
          .volume = 1.0f, .lowPassHz = 4000, .lowPassEndHz = 400}},
        {{.wave = W::Sine, .freq = 180, .freqEnd = 60, .duration = 0.25f, .env = {0.002f, 0.12f, 0.2f, 0.08f},
          .volume = 0.8f}, 0.0f, 0.7f}}},
};
// clang-format on

} // namespace

std::vector<RenderedClip> RenderHeroAttackSounds() {
    return RenderSoundTable(kClips, kPeakDb);
}

} // namespace content
