#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

/// Mono float samples, nominally in -1..1.
using SampleBuffer = std::vector<float>;

/// Oscillator shapes. Square and saw are band-limited (PolyBLEP) so high notes stay soft.
/// Noise is sample-and-hold noise redrawn `freq` times a second (white when freq >= the sample rate / 2).
enum class Waveform { Sine, Square, Triangle, Saw, Noise };

/// Attack, decay and release in seconds; sustain is a level 0..1 held until the release starts.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.08f;
    float sustain = 0.6f;
    float release = 0.08f;
};

/// One synthesized voice. Everything is deterministic: the same def gives the same samples.
struct ToneDef {
    Waveform wave = Waveform::Square;
    float duty = 0.5f;      ///< square: fraction of the period spent high (0.125, 0.25, 0.5 sound distinct)
    float freq = 440.0f;    ///< Hz at the start (noise: redraw rate)
    float freqEnd = 0.0f;   ///< Hz reached by the slide; 0 keeps `freq`
    float slideTime = 0.0f; ///< seconds to reach `freqEnd` (exponential glide); 0 = the whole tone
    float duration = 0.2f;  ///< total seconds, release included
    Envelope env;
    float volume = 0.8f; ///< peak amplitude 0..1
    float vibratoHz = 0.0f;
    float vibratoSemitones = 0.0f;
    std::array<float, 4> arp{}; ///< semitone offsets stepped through every `arpStep` seconds
    int arpCount = 0;           ///< how many of `arp` are used; 0 = no arpeggio
    float arpStep = 0.06f;
    bool arpLoop = false;      ///< cycle the arpeggio instead of holding its last note
    float lowPassHz = 0.0f;    ///< one-pole low-pass cutoff at the start; 0 = off
    float lowPassEndHz = 0.0f; ///< cutoff at the end (sweep); 0 keeps `lowPassHz`
    float highPassHz = 0.0f;   ///< one-pole high-pass cutoff; 0 = off
    std::uint32_t seed = 1;    ///< noise generator seed
};

/// A voice placed in a mix: starts `start` seconds in, scaled by `gain`.
struct Layer {
    ToneDef tone;
    float start = 0.0f;
    float gain = 1.0f;
};

/// Sound synthesis primitives. Stateless and deterministic; safe to call from any thread.
class Synth {
  public:
    static constexpr int kSampleRate = 44100;

    /// Renders one voice: exactly round(duration * sampleRate) samples, all within -volume..volume.
    /// Attack and release are at least a few milliseconds so notes never click.
    static SampleBuffer Tone(const ToneDef& def, int sampleRate = kSampleRate);
    /// Renders several voices into one buffer long enough for the last to end. Not normalised.
    static SampleBuffer Mix(std::span<const Layer> layers, int sampleRate = kSampleRate);
    /// Adds `src` * gain into `dst` from sample `offset`. Past the end it grows `dst`,
    /// or with `wrap` it wraps around to the start (for seamless loops).
    static void MixInto(SampleBuffer& dst, std::span<const float> src, std::size_t offset, float gain,
                        bool wrap = false);

    /// One-pole low-pass filter in place.
    static void LowPass(SampleBuffer& samples, float cutoffHz, int sampleRate = kSampleRate);
    /// One-pole high-pass filter in place (removes rumble and DC).
    static void HighPass(SampleBuffer& samples, float cutoffHz, int sampleRate = kSampleRate);
    /// Scales so the largest magnitude is `peakDb` decibels below full scale; silence stays silent.
    static void Normalize(SampleBuffer& samples, float peakDb = -3.0f);
    /// Tames rare peaks of a busy mix: scales the buffer so its peak sits `driveDb` above full scale,
    /// then bends everything above `knee` (0..1) smoothly under 1. Quieter parts keep their shape.
    static void SoftLimit(SampleBuffer& samples, float driveDb, float knee = 0.5f);
    /// Largest magnitude.
    static float Peak(std::span<const float> samples);
    /// Short linear fades at both ends, seconds each.
    static void FadeEdges(SampleBuffer& samples, float fadeIn, float fadeOut, int sampleRate = kSampleRate);

    /// Equal-tempered frequency of a MIDI note (69 = A4 = 440 Hz).
    static float NoteFrequency(float midiNote);
};

} // namespace engine
