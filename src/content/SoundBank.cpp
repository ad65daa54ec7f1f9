#include "content/SoundBank.h"

#include "content/hero/attacks/HeroAttackSounds.h"
#include "content/items/ItemSounds.h"
#include "content/pets/PetSounds.h"
#include "content/skills/orbit/OrbitSkillSounds.h"
#include "engine/core/Log.h"

#include "engine/audio/Synth.h"
#include "engine/audio/Tracker.h"

#include <future>

namespace content {

namespace {

using engine::Envelope;
using engine::Layer;
using engine::SongDef;
using engine::ToneDef;
using engine::TrackDef;
using W = engine::Waveform;

// ---------------------------------------------------------------------------------------------
// Tuning. Frequencies in Hz, times in seconds, envelopes {attack, decay, sustain level, release}.
// Everything is normalised to `peakDb` afterwards, so volumes only balance layers against each other;
// how loud a sound plays in the game is the volume its caller passes.
// ---------------------------------------------------------------------------------------------

struct EffectDef {
    const char* name;
    std::vector<Layer> layers;
    float peakDb = -3.0f;
};

// clang-format off
const std::vector<EffectDef> kEffects = {
    // A soft "pew": pulse falling a bit more than an octave, with a tiny click of air.
    {"shoot", {
        {{.wave = W::Square, .duty = 0.25f, .freq = 1250, .freqEnd = 420, .duration = 0.11f,
          .env = {0.002f, 0.07f, 0.2f, 0.03f}, .volume = 0.8f, .lowPassHz = 4200, .lowPassEndHz = 1800}},
        {{.wave = W::Noise, .freq = 0, .duration = 0.025f, .env = {0.001f, 0.015f, 0.0f, 0.008f},
          .volume = 0.5f, .highPassHz = 2500}, 0.0f, 0.5f}}},
    // A whoosh that opens up as the blade passes, over a low falling body.
    {"slash", {
        {{.wave = W::Noise, .freq = 0, .duration = 0.18f, .env = {0.03f, 0.09f, 0.2f, 0.05f},
          .volume = 1.0f, .lowPassHz = 900, .lowPassEndHz = 5000, .highPassHz = 300}},
        {{.wave = W::Saw, .freq = 420, .freqEnd = 160, .duration = 0.14f, .env = {0.01f, 0.08f, 0.2f, 0.04f},
          .volume = 0.5f, .lowPassHz = 1500}, 0.01f, 0.35f}}},
    // A short dull thud: played many times a second, so it must stay small.
    {"hit", {
        {{.wave = W::Square, .freq = 240, .freqEnd = 90, .duration = 0.08f, .env = {0.001f, 0.05f, 0.15f, 0.025f},
          .volume = 0.9f, .lowPassHz = 2200, .lowPassEndHz = 600}},
        {{.wave = W::Noise, .freq = 0, .duration = 0.035f, .env = {0.001f, 0.02f, 0.0f, 0.01f},
          .volume = 0.7f, .lowPassHz = 5000}, 0.0f, 0.6f}}},
    // A falling "poof".
    {"enemy_die", {
        {{.wave = W::Square, .duty = 0.25f, .freq = 700, .freqEnd = 110, .duration = 0.2f,
          .env = {0.002f, 0.12f, 0.25f, 0.06f}, .volume = 0.8f, .lowPassHz = 3000, .lowPassEndHz = 700}},
        {{.wave = W::Noise, .freq = 6000, .duration = 0.16f, .env = {0.001f, 0.08f, 0.15f, 0.06f},
          .volume = 0.8f, .lowPassHz = 4000, .lowPassEndHz = 400}, 0.0f, 0.55f}}},
    // Crunchy noise closing down to a rumble, a sub drop and a crack on top.
    {"explosion", {
        {{.wave = W::Noise, .freq = 2400, .duration = 0.9f, .env = {0.003f, 0.35f, 0.25f, 0.45f},
          .volume = 1.0f, .lowPassHz = 3500, .lowPassEndHz = 160}},
        {{.wave = W::Sine, .freq = 120, .freqEnd = 38, .duration = 0.5f, .env = {0.002f, 0.3f, 0.2f, 0.15f},
          .volume = 1.0f}, 0.0f, 0.9f},
        {{.wave = W::Noise, .freq = 0, .duration = 0.06f, .env = {0.001f, 0.03f, 0.0f, 0.02f},
          .volume = 1.0f, .lowPassHz = 7000}, 0.0f, 0.5f}},
     -3.5f},
    // Lingering skills: a burning whoosh, a hollow gust, a crackling zap.
    {"fire_whoosh", {
        {{.wave = W::Noise, .freq = 0, .duration = 0.45f, .env = {0.04f, 0.2f, 0.35f, 0.15f},
          .volume = 1.0f, .lowPassHz = 600, .lowPassEndHz = 2600, .highPassHz = 120}}}},
    {"wind", {
        {{.wave = W::Noise, .freq = 0, .duration = 0.6f, .env = {0.15f, 0.2f, 0.5f, 0.2f},
          .volume = 1.0f, .lowPassHz = 400, .lowPassEndHz = 1400, .highPassHz = 150}}}},
    {"zap", {
        {{.wave = W::Square, .duty = 0.125f, .freq = 1800, .freqEnd = 600, .duration = 0.09f,
          .env = {0.001f, 0.05f, 0.2f, 0.03f}, .volume = 0.7f, .lowPassHz = 6000}},
        {{.wave = W::Noise, .freq = 0, .duration = 0.06f, .env = {0.001f, 0.03f, 0.1f, 0.02f},
          .volume = 0.6f, .highPassHz = 3000}, 0.0f, 0.5f}}},
    // The hero is hit: a buzzing drop, lower than anything the enemies make.
    {"hurt", {
        {{.wave = W::Square, .freq = 370, .freqEnd = 150, .duration = 0.24f, .env = {0.002f, 0.1f, 0.4f, 0.08f},
          .volume = 0.8f, .vibratoHz = 28, .vibratoSemitones = 0.8f, .lowPassHz = 2200, .lowPassEndHz = 900}},
        {{.wave = W::Noise, .freq = 3000, .duration = 0.06f, .env = {0.001f, 0.04f, 0.0f, 0.02f},
          .volume = 0.7f, .lowPassHz = 3000}, 0.0f, 0.5f}}},
    // A tiny bright fifth; heard constantly, so short and sweet.
    {"pickup_exp", {
        {{.wave = W::Triangle, .freq = 1318.5f, .duration = 0.09f, .env = {0.002f, 0.04f, 0.4f, 0.04f},
          .volume = 1.0f, .arp = {0, 7}, .arpCount = 2, .arpStep = 0.035f}},
        {{.wave = W::Square, .duty = 0.125f, .freq = 2637.0f, .duration = 0.06f, .env = {0.002f, 0.03f, 0.2f, 0.02f},
          .volume = 0.3f, .arp = {0, 7}, .arpCount = 2, .arpStep = 0.035f, .lowPassHz = 6000}, 0.0f, 0.4f}}},
    // The classic coin: B5 then E6.
    {"pickup_gold", {
        {{.wave = W::Square, .freq = 987.77f, .duration = 0.32f, .env = {0.002f, 0.12f, 0.35f, 0.14f},
          .volume = 0.7f, .arp = {0, 5}, .arpCount = 2, .arpStep = 0.07f, .lowPassHz = 5000}},
        {{.wave = W::Triangle, .freq = 1975.5f, .duration = 0.3f, .env = {0.002f, 0.1f, 0.3f, 0.14f},
          .volume = 0.6f, .arp = {0, 5}, .arpCount = 2, .arpStep = 0.07f}, 0.0f, 0.4f}}},
    // A rising major arpeggio.
    {"pickup_item", {
        {{.wave = W::Square, .duty = 0.25f, .freq = 1046.5f, .duration = 0.4f, .env = {0.002f, 0.1f, 0.45f, 0.16f},
          .volume = 0.6f, .arp = {0, 4, 7, 12}, .arpCount = 4, .arpStep = 0.055f, .lowPassHz = 4500}},
        {{.wave = W::Triangle, .freq = 523.25f, .duration = 0.4f, .env = {0.002f, 0.1f, 0.5f, 0.16f},
          .volume = 0.8f, .arp = {0, 4, 7, 12}, .arpCount = 4, .arpStep = 0.055f}, 0.0f, 0.6f}}},
    // A crunchy bite, then a warm rising third: food that heals.
    {"pickup_food", {
        {{.wave = W::Noise, .freq = 0, .duration = 0.07f, .env = {0.002f, 0.05f, 0.0f, 0.02f},
          .volume = 0.6f, .lowPassHz = 2500, .highPassHz = 300, .seed = 5}},
        {{.wave = W::Triangle, .freq = 523.25f, .duration = 0.3f, .env = {0.005f, 0.1f, 0.5f, 0.12f},
          .volume = 0.8f, .arp = {0, 4, 7}, .arpCount = 3, .arpStep = 0.07f}, 0.06f, 0.8f}}},
    // A shimmering run up two octaves over a low swell: rarer than any item.
    {"pickup_combo", {
        {{.wave = W::Square, .duty = 0.25f, .freq = 783.99f, .duration = 0.6f, .env = {0.002f, 0.15f, 0.45f, 0.25f},
          .volume = 0.6f, .arp = {0, 4, 7, 12}, .arpCount = 4, .arpStep = 0.06f, .lowPassHz = 5000}},
        {{.wave = W::Triangle, .freq = 1567.98f, .duration = 0.45f, .env = {0.002f, 0.1f, 0.35f, 0.2f},
          .volume = 0.45f, .arp = {0, 4, 7, 12}, .arpCount = 4, .arpStep = 0.06f}, 0.24f, 0.4f},
        {{.wave = W::Triangle, .freq = 196.0f, .freqEnd = 392.0f, .duration = 0.55f, .env = {0.05f, 0.2f, 0.5f, 0.2f},
          .volume = 0.7f, .vibratoHz = 6, .vibratoSemitones = 0.3f}, 0.0f, 0.7f}}},
    // A confident two-note "yes" with a little swish.
    {"card_pick", {
        {{.wave = W::Square, .duty = 0.25f, .freq = 783.99f, .duration = 0.2f, .env = {0.002f, 0.08f, 0.4f, 0.08f},
          .volume = 0.7f, .arp = {0, 7}, .arpCount = 2, .arpStep = 0.05f, .lowPassHz = 4000}},
        {{.wave = W::Noise, .freq = 0, .duration = 0.08f, .env = {0.01f, 0.04f, 0.0f, 0.03f},
          .volume = 0.5f, .lowPassHz = 2000, .lowPassEndHz = 6000, .highPassHz = 800}, 0.0f, 0.25f}}},
    // A creaking lid, then sparkles.
    {"chest_open", {
        {{.wave = W::Square, .freq = 140, .freqEnd = 230, .duration = 0.16f, .env = {0.01f, 0.08f, 0.5f, 0.05f},
          .volume = 0.6f, .vibratoHz = 22, .vibratoSemitones = 0.6f, .lowPassHz = 1200}, 0.0f, 0.7f},
        {{.wave = W::Triangle, .freq = 1046.5f, .duration = 0.5f, .env = {0.002f, 0.15f, 0.4f, 0.2f},
          .volume = 0.8f, .arp = {0, 4, 7, 12}, .arpCount = 4, .arpStep = 0.05f}, 0.12f, 0.8f},
        {{.wave = W::Square, .duty = 0.125f, .freq = 2093.0f, .duration = 0.4f, .env = {0.002f, 0.1f, 0.3f, 0.18f},
          .volume = 0.5f, .arp = {0, 4, 7, 12}, .arpCount = 4, .arpStep = 0.05f, .lowPassHz = 6000}, 0.14f, 0.3f}}},
    // A UI tick.
    {"click", {
        {{.wave = W::Square, .freq = 1500, .freqEnd = 1100, .duration = 0.035f, .env = {0.001f, 0.02f, 0.1f, 0.012f},
          .volume = 0.6f, .lowPassHz = 5000}},
        {{.wave = W::Triangle, .freq = 750, .duration = 0.035f, .env = {0.001f, 0.02f, 0.1f, 0.012f},
          .volume = 0.8f}, 0.0f, 0.6f}},
     -4.5f},
    // Boss skills: a dark rising swell for a teleport, a hollow boom before a ring of blades, a low
    // groan for summons and roots, a bright rising chime for a heal.
    {"boss_teleport", {{{.wave = W::Sine, .freq = 90, .freqEnd = 520, .duration = 0.9f, .env = {0.2f, 0.4f, 0.5f, 0.3f},
                         .volume = 0.8f, .vibratoHz = 7, .vibratoSemitones = 0.8f}}}},
    {"boss_cast", {{{.wave = W::Saw, .freq = 160, .freqEnd = 60, .duration = 0.45f, .env = {0.005f, 0.25f, 0.3f, 0.15f},
                     .volume = 0.8f, .lowPassHz = 1800, .lowPassEndHz = 300}},
                   {{.wave = W::Noise, .freq = 0, .duration = 0.3f, .env = {0.01f, 0.15f, 0.2f, 0.1f}, .volume = 0.6f,
                     .lowPassHz = 3000, .lowPassEndHz = 500}, 0.0f, 0.5f}}},
    {"boss_summon", {{{.wave = W::Square, .duty = 0.25f, .freq = 110, .freqEnd = 70, .duration = 0.6f,
                       .env = {0.05f, 0.3f, 0.4f, 0.2f}, .volume = 0.7f, .vibratoHz = 5, .vibratoSemitones = 1.0f,
                       .lowPassHz = 900}}}},
    {"boss_roots", {{{.wave = W::Noise, .freq = 0, .duration = 0.4f, .env = {0.02f, 0.2f, 0.3f, 0.15f}, .volume = 0.9f,
                      .lowPassHz = 700, .lowPassEndHz = 200}},
                    {{.wave = W::Triangle, .freq = 80, .freqEnd = 45, .duration = 0.35f, .env = {0.005f, 0.2f, 0.2f, 0.1f},
                      .volume = 0.8f}, 0.0f, 0.8f}}},
    {"boss_heal", {{{.wave = W::Triangle, .freq = 523.25f, .duration = 0.6f, .env = {0.01f, 0.2f, 0.4f, 0.25f},
                     .volume = 0.8f, .arp = {0, 4, 7, 12}, .arpCount = 4, .arpStep = 0.08f}}}},
    // Mini-bosses: a rushing roar, a wet chomp, a dark pop for a teleport, a thud for a landing, a hiss of acid.
    {"boss_glutmon_roar", {{{.wave = W::Noise, .freq = 0, .duration = 0.9f, .env = {0.1f, 0.3f, 0.6f, 0.3f}, .volume = 0.8f,
                             .lowPassHz = 500, .lowPassEndHz = 1500}}}},
    {"boss_glutmon_bite", {{{.wave = W::Square, .duty = 0.5f, .freq = 140, .freqEnd = 50, .duration = 0.2f,
                             .env = {0.002f, 0.08f, 0.2f, 0.08f}, .volume = 0.8f, .lowPassHz = 1200}}}},
    {"boss_pumpking_tele", {{{.wave = W::Sine, .freq = 600, .freqEnd = 120, .duration = 0.35f,
                              .env = {0.01f, 0.15f, 0.3f, 0.1f}, .volume = 0.7f}}}},
    {"boss_slimo_land", {{{.wave = W::Triangle, .freq = 70, .freqEnd = 35, .duration = 0.5f,
                           .env = {0.003f, 0.25f, 0.3f, 0.2f}, .volume = 0.9f}}}},
    {"boss_slimo_acid", {{{.wave = W::Noise, .freq = 0, .duration = 0.35f, .env = {0.01f, 0.15f, 0.3f, 0.1f},
                           .volume = 0.6f, .lowPassHz = 5000, .lowPassEndHz = 2000}}}},
};

// Instruments shared by the jingles and the music. `freq` matters only for drum hits ("x").
const ToneDef kLead = {.wave = W::Square, .duty = 0.25f, .env = {0.01f, 0.1f, 0.6f, 0.08f}, .volume = 0.5f,
                       .vibratoHz = 5.5f, .vibratoSemitones = 0.12f, .lowPassHz = 3500};
const ToneDef kWarmLead = {.wave = W::Square, .duty = 0.5f, .env = {0.015f, 0.12f, 0.55f, 0.1f}, .volume = 0.5f,
                           .vibratoHz = 5.0f, .vibratoSemitones = 0.15f, .lowPassHz = 2400};
const ToneDef kArp = {.wave = W::Square, .duty = 0.125f, .env = {0.002f, 0.06f, 0.25f, 0.04f}, .volume = 0.4f,
                      .lowPassHz = 2500};
const ToneDef kBass = {.wave = W::Triangle, .env = {0.005f, 0.1f, 0.7f, 0.05f}, .volume = 0.7f};
const ToneDef kDrone = {.wave = W::Saw, .env = {0.2f, 0.3f, 0.8f, 0.3f}, .volume = 0.5f, .lowPassHz = 500};
const ToneDef kKick = {.wave = W::Sine, .freq = 150, .freqEnd = 45, .slideTime = 0.06f,
                       .env = {0.001f, 0.12f, 0.0f, 0.03f}, .volume = 0.8f};
const ToneDef kSnare = {.wave = W::Noise, .freq = 0, .env = {0.001f, 0.09f, 0.0f, 0.04f}, .volume = 0.8f,
                        .lowPassHz = 6000, .highPassHz = 400, .seed = 7};
const ToneDef kHat = {.wave = W::Noise, .freq = 0, .env = {0.001f, 0.03f, 0.0f, 0.01f}, .volume = 0.5f,
                      .highPassHz = 6000, .seed = 11};
// clang-format on

struct SongEntry {
    const char* name;
    SongDef song;
};

// Short tunes played once. Patterns: one token a step, see engine::TrackDef.
const std::vector<SongEntry> kJingles = {
    {"levelup",
     {.bpm = 200,
      .tracks = {{kLead, "G4 C5 E5 G5 C6 - - - E6 - - - - - - -"},
                 {kArp, ". . . . G5 C6 E6 G6 - - - - - - - -", 0.8f},
                 {kBass, "C3 - - - - - - - C4 - - - - - - -"}},
      .loop = false}},
    {"win",
     {.bpm = 150,
      .tracks = {{kLead, "G4 . G4 C5 . C5 E5 - G5 - - - E5 - G5 - C6 - - - - - - - - - - - . . . ."},
                 {kArp, "E4 . E4 G4 . G4 G4 - C5 - - - G4 - B4 - E5 - - - - - - - - - - - . . . .", 1.4f},
                 {kBass, "C3 - - - C3 - - - F2 - - - G2 - - - C3 - - - - - - - - - - - . . . ."},
                 {kKick, "X . . . x . . . x . . . x . . . X . . . . . . . . . . . . . . ."}},
      .loop = false}},
    {"lose",
     {.bpm = 90,
      .tracks = {{kWarmLead, "G4 - F#4 - F4 - E4 - - - - - - - . ."},
                 {kBass, "C3 - B2 - Bb2 - A2 - - - - - - - . ."}},
      .loop = false}},
    {"boss_warning",
     {.bpm = 120,
      .tracks = {{kWarmLead, "A4 - - - F4 - - - A4 - - - F4 - - -"},
                 {kDrone, "A2 - - - - - - - - - - - - - - -", 1.2f},
                 {kKick, "X . . . X . . . X . . . X . . ."}},
      .loop = false}},
};

// The loops: eight bars of sixteen steps each.
// Menu: A minor, Am F C G Am F G E, unhurried.
const char* const kMenuLead[] = {
    "A4 - C5 - E5 - - - D5 - C5 - B4 - - -", "C5 - - - A4 - - - F4 - A4 - C5 - - -",
    "E5 - - - G5 - - - E5 - D5 - C5 - - -",  "D5 - - - B4 - - - G4 - - - . . . .",
    "A4 - C5 - E5 - - - A5 - - - G5 - E5 -", "F5 - - - E5 - - - C5 - - - A4 - - -",
    "B4 - - - D5 - - - G5 - - - F5 - D5 -",  "E5 - - - - - - - G#4 - - - B4 - - -"};
const char* const kMenuChords[] = {"A4 C5 E5 C5", "F4 A4 C5 A4", "C5 E5 G5 E5", "G4 B4 D5 B4",
                                   "A4 C5 E5 C5", "F4 A4 C5 A4", "G4 B4 D5 B4", "E4 G#4 B4 G#4"};
const char* const kMenuBass[] = {"A2", "F2", "C3", "G2", "A2", "F2", "G2", "E2"};

// Run: D minor, Dm Bb C Am Dm Bb C A, driving.
const char* const kRunLead[] = {
    "D5 - - - F5 - A5 - - - G5 - F5 - E5 -",   "D5 - - - - - Bb4 - - - C5 - D5 - F5 -",
    "E5 - - - G5 - - - C6 - - - Bb5 - A5 -",   "A5 - - - - - - - E5 - - - C5 - E5 -",
    "F5 - - - D5 - F5 - A5 - - - D6 - C6 -",   "Bb5 - - - A5 - G5 - F5 - - - D5 - F5 -",
    "G5 - - - E5 - G5 - C6 - Bb5 - A5 - G5 -", "A5 - - - - - - - C#5 - - - E5 - G5 -"};
const char* const kRunChords[] = {"D5 F5 A5 F5", "Bb4 D5 F5 D5", "C5 E5 G5 E5", "A4 C5 E5 C5",
                                  "D5 F5 A5 F5", "Bb4 D5 F5 D5", "C5 E5 G5 E5", "A4 C#5 E5 C#5"};
const char* const kRunBass[] = {"D2", "Bb1", "C2", "A1", "D2", "Bb1", "C2", "A1"};

struct LoopDef {
    const char* name;
    float bpm;
    const char* const* lead;
    const char* const* chords;
    const char* const* bassRoots;
    const char* bassBar; // "R" = the root, "O" = the root an octave up
    const char* kick;
    const char* snare;
    const char* hat;
    float leadGain, chordGain, bassGain;
};

const LoopDef kLoops[] = {
    {"music_menu", 124, kMenuLead, kMenuChords, kMenuBass, "R - . O . R - . R - . O . R O .",
     "X . . . . . . . x . . . . . . .", ". . . . x . . . . . . . x . . .", ". . x . . . x . . . x . . . x .",
     1.0f, 1.2f, 0.55f},
    {"music_run", 150, kRunLead, kRunChords, kRunBass, "R . O . R . O . R . O . R . O .",
     "X . . . x . . . X . . . x . . .", ". . . . X . . . . . . . X . . x", "x . x . x . x x x . x . x . x x",
     1.0f, 1.0f, 0.6f},
};

constexpr int kLoopBars = 8;
// How hard the loops lean on the soft limiter: chords landing with kick and bass make rare peaks
// that would otherwise leave the music quiet after normalising.
constexpr float kLoopLimitDb = 4.0f;

// ---------------------------------------------------------------------------------------------

std::string Repeat(const std::string& cell, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += cell + " ";
    return out;
}

std::string OctaveUp(const std::string& note) {
    const char last = note.back();
    return note.substr(0, note.size() - 1) + char(last + 1);
}

std::string BassBar(const char* shape, const std::string& root) {
    std::string out;
    for (const char* c = shape; *c; ++c) {
        if (*c == 'R')
            out += root;
        else if (*c == 'O')
            out += OctaveUp(root);
        else
            out += *c;
    }
    return out;
}

SongDef LoopSong(const LoopDef& loop) {
    std::string lead, chords, bass;
    for (int bar = 0; bar < kLoopBars; ++bar) {
        lead += std::string(loop.lead[bar]) + " | ";
        chords += Repeat(loop.chords[bar], 4) + "| ";
        bass += BassBar(loop.bassBar, loop.bassRoots[bar]) + " | ";
    }
    SongDef song;
    song.bpm = loop.bpm;
    song.limitDb = kLoopLimitDb;
    song.tracks = {{kLead, lead, loop.leadGain}, {kArp, chords, loop.chordGain}, {kBass, bass, loop.bassGain},
                   {kKick, loop.kick, 0.9f},     {kSnare, loop.snare, 0.8f},     {kHat, loop.hat, 0.8f}};
    return song;
}

} // namespace

SoundBank::SoundBank() {
    // The loops are most of the work: render them on their own threads meanwhile
    // (deferred to here when no thread can be had).
    std::vector<std::future<engine::SampleBuffer>> loops;
    for (const LoopDef& loop : kLoops)
        loops.push_back(std::async(std::launch::async | std::launch::deferred,
                                   [&loop] { return engine::Tracker::Render(LoopSong(loop)); }));
    for (const EffectDef& effect : kEffects) {
        engine::SampleBuffer samples = engine::Synth::Mix(effect.layers);
        engine::Synth::Normalize(samples, effect.peakDb);
        Add(effect.name, samples);
    }
    for (const RenderedClip& clip : RenderHeroAttackSounds())
        Add(clip.name, clip.samples);
    for (const RenderedClip& clip : RenderOrbitSkillSounds())
        Add(clip.name, clip.samples);
    for (const RenderedClip& clip : RenderPetSounds())
        Add(clip.name, clip.samples);
    for (const RenderedClip& clip : RenderItemSounds())
        Add(clip.name, clip.samples);
    for (const SongEntry& jingle : kJingles)
        Add(jingle.name, engine::Tracker::Render(jingle.song));
    for (std::size_t i = 0; i < loops.size(); ++i)
        Add(kLoops[i].name, loops[i].get());
}

// The first clip of a name stays: a later family of sounds cannot silently replace one.
void SoundBank::Add(const std::string& name, const std::vector<float>& samples) {
    const bool added =
        m_clips.try_emplace(name, engine::AudioClip::FromFloat(name, samples, engine::Synth::kSampleRate))
            .second;
    if (!added) engine::log::Warn("SoundBank: a second sound named '" + name + "' is ignored");
}

const engine::AudioClip& SoundBank::Get(std::string_view name) const {
    const auto it = m_clips.find(name);
    if (it != m_clips.end()) return it->second;
    if (m_warned.insert(std::string(name)).second)
        engine::log::Warn("SoundBank: no sound named '" + std::string(name) + "'; it plays as silence");
    return m_silence;
}

bool SoundBank::Has(std::string_view name) const {
    return m_clips.find(name) != m_clips.end();
}

std::vector<std::string> SoundBank::Names() const {
    std::vector<std::string> names;
    names.reserve(m_clips.size());
    for (const auto& [name, clip] : m_clips)
        names.push_back(name);
    return names;
}

} // namespace content
