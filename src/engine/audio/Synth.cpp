#include "engine/audio/Synth.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace engine {

namespace {

constexpr float kTwoPi = 6.28318530718f;
// Shorter edges than these click audibly on a square wave.
constexpr float kMinAttack = 0.002f;
constexpr float kMinRelease = 0.004f;
// Filter sweeps and vibrato move slowly enough to update this often.
constexpr int kControlInterval = 32;

// xorshift32: tiny, deterministic and plenty for noise.
struct NoiseSource {
    std::uint32_t state;
    explicit NoiseSource(std::uint32_t seed) : state(seed ? seed : 0x9E3779B9u) {}
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return float(state >> 8) * (2.0f / 16777216.0f) - 1.0f;
    }
};

// Band-limited step correction around a discontinuity at phase 0.
float PolyBlep(float t, float dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0f;
    }
    if (t > 1.0f - dt) {
        t = (t - 1.0f) / dt;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

float Oscillate(Waveform wave, float phase, float dt, float duty) {
    switch (wave) {
    case Waveform::Sine:
        return std::sin(kTwoPi * phase);
    case Waveform::Square: {
        float value = phase < duty ? 1.0f : -1.0f;
        value += PolyBlep(phase, dt);
        float shifted = phase - duty;
        if (shifted < 0.0f) shifted += 1.0f;
        value -= PolyBlep(shifted, dt);
        return value;
    }
    case Waveform::Triangle:
        return 1.0f - 4.0f * std::fabs(phase - 0.5f);
    case Waveform::Saw:
        return 2.0f * phase - 1.0f - PolyBlep(phase, dt);
    case Waveform::Noise:
        return 0.0f; // drawn by the caller, which holds the generator
    }
    return 0.0f;
}

class EnvelopeShape {
  public:
    EnvelopeShape(const Envelope& env, float duration)
        : m_attack(std::max(env.attack, kMinAttack)), m_decay(std::max(env.decay, 0.0f)),
          m_sustain(std::clamp(env.sustain, 0.0f, 1.0f)),
          m_release(std::min(std::max(env.release, kMinRelease), duration)),
          m_gate(std::max(0.0f, duration - m_release)), m_releaseFrom(Held(m_gate)) {}

    float At(float t) const {
        if (t < m_gate) return Held(t);
        const float u = (t - m_gate) / m_release;
        if (u >= 1.0f) return 0.0f;
        return m_releaseFrom * (1.0f - u) * (1.0f - u);
    }

  private:
    float Held(float t) const {
        if (t < m_attack) return t / m_attack;
        t -= m_attack;
        if (t < m_decay) {
            const float u = 1.0f - t / m_decay;
            return m_sustain + (1.0f - m_sustain) * u * u;
        }
        return m_sustain;
    }

    float m_attack, m_decay, m_sustain, m_release, m_gate, m_releaseFrom;
};

float LowPassCoefficient(float cutoffHz, int sampleRate) {
    return 1.0f - std::exp(-kTwoPi * cutoffHz / float(sampleRate));
}

float HighPassCoefficient(float cutoffHz, int sampleRate) {
    return std::exp(-kTwoPi * cutoffHz / float(sampleRate));
}

} // namespace

float Synth::NoteFrequency(float midiNote) { return 440.0f * std::exp2((midiNote - 69.0f) / 12.0f); }

SampleBuffer Synth::Tone(const ToneDef& def, int sampleRate) {
    assert(sampleRate > 0 && def.duration >= 0.0f && "tone needs a positive rate and a length");
    if (sampleRate <= 0 || !(def.duration > 0.0f)) return {};
    const auto count = static_cast<std::size_t>(std::lround(double(def.duration) * sampleRate));
    SampleBuffer out(count);
    const float rate = float(sampleRate);
    const float volume = std::clamp(def.volume, 0.0f, 1.0f);
    const float duty = std::clamp(def.duty, 0.01f, 0.99f);
    const EnvelopeShape envelope(def.env, def.duration);
    NoiseSource noise(def.seed);

    float freq = std::max(def.freq, 0.0f);
    float slideRatio = 1.0f;
    std::size_t slideSamples = 0;
    if (def.freqEnd > 0.0f && freq > 0.0f && def.freqEnd != freq) {
        const float seconds = def.slideTime > 0.0f ? std::min(def.slideTime, def.duration) : def.duration;
        slideSamples = std::max<std::size_t>(1, std::size_t(seconds * rate));
        slideRatio = std::pow(def.freqEnd / freq, 1.0f / float(slideSamples));
    }

    std::array<float, 4> arpRatio{1.0f, 1.0f, 1.0f, 1.0f};
    const int arpCount = std::clamp(def.arpCount, 0, 4);
    for (int i = 0; i < arpCount; ++i) arpRatio[i] = std::exp2(def.arp[i] / 12.0f);
    const std::size_t arpSamples = std::max<std::size_t>(1, std::size_t(def.arpStep * rate));

    const bool lowPass = def.lowPassHz > 0.0f;
    const float lowPassEnd = def.lowPassEndHz > 0.0f ? def.lowPassEndHz : def.lowPassHz;
    const float highPassA = def.highPassHz > 0.0f ? HighPassCoefficient(def.highPassHz, sampleRate) : 0.0f;
    float lowPassA = 1.0f, lowState = 0.0f, highState = 0.0f, highPrev = 0.0f;
    float vibrato = 1.0f;
    float phase = 0.0f;
    float held = noise.Next();

    for (std::size_t i = 0; i < count; ++i) {
        const float t = float(i) / rate;
        if (i % kControlInterval == 0) {
            if (lowPass) {
                const float cutoff = def.lowPassHz * std::pow(lowPassEnd / def.lowPassHz, t / def.duration);
                lowPassA = LowPassCoefficient(std::min(cutoff, rate * 0.45f), sampleRate);
            }
            if (def.vibratoHz > 0.0f && def.vibratoSemitones != 0.0f)
                vibrato = std::exp2(def.vibratoSemitones / 12.0f * std::sin(kTwoPi * def.vibratoHz * t));
        }
        float arp = 1.0f;
        if (arpCount > 0) {
            std::size_t step = i / arpSamples;
            step = def.arpLoop ? step % std::size_t(arpCount) : std::min(step, std::size_t(arpCount - 1));
            arp = arpRatio[step];
        }
        const float dt = std::min(freq * arp * vibrato / rate, 0.5f);

        float s;
        if (def.wave == Waveform::Noise) {
            s = held;
            phase += dt;
            // At half the sample rate or more (or no rate at all) the noise is plain white.
            if (phase >= 1.0f || dt >= 0.5f || dt <= 0.0f) {
                phase -= std::floor(phase);
                held = noise.Next();
            }
        } else {
            s = Oscillate(def.wave, phase, dt, duty);
            phase += dt;
            if (phase >= 1.0f) phase -= 1.0f;
        }
        if (i < slideSamples) freq *= slideRatio;

        if (lowPass) {
            lowState += lowPassA * (s - lowState);
            s = lowState;
        }
        if (highPassA > 0.0f) {
            highState = highPassA * (highState + s - highPrev);
            highPrev = s;
            s = highState;
        }
        out[i] = std::clamp(s * envelope.At(t) * volume, -volume, volume);
    }
    return out;
}

SampleBuffer Synth::Mix(std::span<const Layer> layers, int sampleRate) {
    SampleBuffer out;
    for (const Layer& layer : layers) {
        const auto offset = static_cast<std::size_t>(std::lround(double(std::max(layer.start, 0.0f)) * sampleRate));
        MixInto(out, Tone(layer.tone, sampleRate), offset, layer.gain);
    }
    return out;
}

void Synth::MixInto(SampleBuffer& dst, std::span<const float> src, std::size_t offset, float gain, bool wrap) {
    if (src.empty()) return;
    if (wrap && dst.empty()) return;
    if (!wrap && dst.size() < offset + src.size()) dst.resize(offset + src.size(), 0.0f);
    const std::size_t size = dst.size();
    std::size_t index = offset % size;
    for (float sample : src) {
        dst[index] += sample * gain;
        if (++index == size) index = 0;
    }
}

void Synth::LowPass(SampleBuffer& samples, float cutoffHz, int sampleRate) {
    if (!(cutoffHz > 0.0f) || sampleRate <= 0) return;
    const float a = LowPassCoefficient(std::min(cutoffHz, sampleRate * 0.45f), sampleRate);
    float state = 0.0f;
    for (float& s : samples) {
        state += a * (s - state);
        s = state;
    }
}

void Synth::HighPass(SampleBuffer& samples, float cutoffHz, int sampleRate) {
    if (!(cutoffHz > 0.0f) || sampleRate <= 0) return;
    const float a = HighPassCoefficient(cutoffHz, sampleRate);
    float state = 0.0f, previous = 0.0f;
    for (float& s : samples) {
        state = a * (state + s - previous);
        previous = s;
        s = state;
    }
}

float Synth::Peak(std::span<const float> samples) {
    float peak = 0.0f;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    return peak;
}

void Synth::Normalize(SampleBuffer& samples, float peakDb) {
    const float peak = Peak(samples);
    if (!(peak > 1e-9f)) return;
    const float target = std::min(1.0f, std::pow(10.0f, peakDb / 20.0f));
    const float scale = target / peak;
    for (float& s : samples) s = std::clamp(s * scale, -1.0f, 1.0f);
}

void Synth::FadeEdges(SampleBuffer& samples, float fadeIn, float fadeOut, int sampleRate) {
    const std::size_t n = samples.size();
    const std::size_t in = std::min(n, std::size_t(std::max(fadeIn, 0.0f) * sampleRate));
    const std::size_t out = std::min(n, std::size_t(std::max(fadeOut, 0.0f) * sampleRate));
    for (std::size_t i = 0; i < in; ++i) samples[i] *= float(i) / float(in);
    for (std::size_t i = 0; i < out; ++i) samples[n - 1 - i] *= float(i) / float(out);
}

} // namespace engine
