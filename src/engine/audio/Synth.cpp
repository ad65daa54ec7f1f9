/*
 * Renders tones from parameter sets and offers in-place tools to mix, filter, level and fade the
 * buffers. Tone builds a Voice, which runs each sample through the oscillator, the filters and
 * then the envelope and volume. Slow controls are refreshed once per block of samples to save
 * work, while phase, slide and filter state carry over from block to block. Mix renders each layer
 * with Tone and adds it with MixInto; its sum can exceed 1, which Normalize or SoftLimit can bring
 * down afterwards.
 */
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
    // A zero state would stay zero under every shift and xor, giving a constant instead of noise,
    // so seed 0 is swapped for a fixed nonzero one.
    explicit NoiseSource(std::uint32_t seed) : state(seed ? seed : 0x9E3779B9u) {}
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // The top 24 bits fit a float exactly. 0 maps to -1, 8388608 to 0, and the largest value
        // to just under 1.
        return float(state >> 8) * (2.0f / 16777216.0f) - 1.0f;
    }
};

// Band-limited step correction around a discontinuity at phase 0.
float PolyBlep(float t, float dt) {
    // Only the samples within one step dt of the jump are changed. Just after it the correction
    // rises from -1 at t = 0 to 0 at t = dt; just before it, from 0 to 1. A saw at phase 0 thus
    // gives -1 - (-1) = 0, the middle of its jump. With dt = 0 neither branch is taken, so nothing
    // divides by zero.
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

class EnvelopeShape {
  public:
    // The release is counted back from the end and starts at whatever level the envelope has
    // reached. With the default envelope and a 0.1 s tone, the gate falls at 0.02 s, still in the
    // decay, where the level is about 0.86 and not yet the sustain of 0.6; fading from there
    // avoids a step.
    EnvelopeShape(const Envelope& env, float duration)
        : m_attack(std::max(env.attack, kMinAttack)), m_decay(std::max(env.decay, 0.0f)),
          m_sustain(std::clamp(env.sustain, 0.0f, 1.0f)),
          m_release(std::min(std::max(env.release, kMinRelease), duration)),
          m_gate(std::max(0.0f, duration - m_release)), m_releaseFrom(Held(m_gate)) {}

    float At(float t) const {
        if (t < m_gate) return Held(t);
        const float u = (t - m_gate) / m_release;
        if (u >= 1.0f) return 0.0f;
        // Squared fall: halfway through the release a quarter of the starting level is left.
        return m_releaseFrom * (1.0f - u) * (1.0f - u);
    }

  private:
    float Held(float t) const {
        if (t < m_attack) return t / m_attack;
        t -= m_attack;
        // A decay of 0 never enters this branch, so the division is never by zero.
        if (t < m_decay) {
            const float u = 1.0f - t / m_decay;
            return m_sustain + (1.0f - m_sustain) * u * u;
        }
        return m_sustain;
    }

    // Declaration order matters: members are initialised in this order, m_gate reads m_release,
    // and m_releaseFrom calls Held, which reads the first three.
    float m_attack, m_decay, m_sustain, m_release, m_gate, m_releaseFrom;
};

float LowPassCoefficient(float cutoffHz, int sampleRate) {
    // Share of the gap to the input that the filter closes per sample: near 0 for a low cutoff,
    // about 0.94 at 0.45 of the sample rate.
    return 1.0f - std::exp(-kTwoPi * cutoffHz / float(sampleRate));
}

float HighPassCoefficient(float cutoffHz, int sampleRate) {
    return std::exp(-kTwoPi * cutoffHz / float(sampleRate));
}

// One tone being rendered. Pitch modulation, filter sweeps and the envelope move at a control rate
// (every kControlInterval samples, the envelope interpolated in between); the oscillator and the
// filters run per sample.
class Voice {
  public:
    Voice(const ToneDef& def, int sampleRate)
        : m_def(def), m_rate(float(sampleRate)), m_invRate(1.0f / float(sampleRate)),
          m_count(static_cast<std::size_t>(std::lround(double(def.duration) * sampleRate))),
          m_envelope(def.env, def.duration), m_noise(def.seed), m_held(m_noise.Next()) {
        m_def.volume = std::clamp(def.volume, 0.0f, 1.0f);
        m_def.duty = std::clamp(def.duty, 0.01f, 0.99f);
        m_def.arpCount = std::clamp(def.arpCount, 0, 4);
        m_freq = std::max(def.freq, 0.0f);
        // The glide multiplies the frequency by a fixed ratio per sample, so equal times cover
        // equal musical intervals. 440 to 880 Hz over 4410 samples uses the 4410th root of 2. A
        // slide longer than the tone is shortened to fit. Without a slide m_slideSamples stays 0
        // and the ratio is never applied.
        if (def.freqEnd > 0.0f && m_freq > 0.0f && def.freqEnd != m_freq) {
            const float seconds = def.slideTime > 0.0f ? std::min(def.slideTime, def.duration) : def.duration;
            m_slideSamples = std::max<std::size_t>(1, std::size_t(seconds * m_rate));
            m_slideRatio = std::pow(def.freqEnd / m_freq, 1.0f / float(m_slideSamples));
        }
        for (int i = 0; i < m_def.arpCount; ++i)
            m_arpRatio[i] = std::exp2(def.arp[i] / 12.0f);
        // At least 1, because Control divides by it.
        m_arpSamples = std::max<std::size_t>(1, std::size_t(def.arpStep * m_rate));
        m_lowPassEnd = def.lowPassEndHz > 0.0f ? def.lowPassEndHz : def.lowPassHz;
        m_highPassA = def.highPassHz > 0.0f ? HighPassCoefficient(def.highPassHz, sampleRate) : 0.0f;
    }

    std::size_t Count() const { return m_count; }

    void Render(float* out) {
        // Chosen once per tone, so the per-sample loop is compiled for each waveform and needn't
        // branch on it.
        switch (m_def.wave) {
        case Waveform::Sine:
            RenderAll<Waveform::Sine>(out);
            break;
        case Waveform::Square:
            RenderAll<Waveform::Square>(out);
            break;
        case Waveform::Triangle:
            RenderAll<Waveform::Triangle>(out);
            break;
        case Waveform::Saw:
            RenderAll<Waveform::Saw>(out);
            break;
        case Waveform::Noise:
            RenderAll<Waveform::Noise>(out);
            break;
        }
    }

  private:
    template <Waveform kWave> void RenderAll(float* __restrict out) {
        for (std::size_t begin = 0; begin < m_count; begin += kControlInterval) {
            // The last block may be short: 100 samples run as 32, 32, 32 and 4. envStep divides by
            // the real length, so the envelope still lands on its value at the block's end.
            const std::size_t end = std::min(m_count, begin + kControlInterval);
            const float pitch = Control(begin);
            float env = m_envelope.At(float(begin) * m_invRate);
            const float envStep = (m_envelope.At(float(end) * m_invRate) - env) / float(end - begin);
            for (std::size_t i = begin; i < end; ++i) {
                // A step of at most half a cycle keeps the two PolyBlep ranges apart and lets one
                // subtraction bring the phase back below 1.
                float s = Oscillate<kWave>(std::min(m_freq * pitch * m_invRate, 0.5f));
                if (i < m_slideSamples) m_freq *= m_slideRatio;
                s = Filter(s);
                out[i] = std::clamp(s * env * m_def.volume, -m_def.volume, m_def.volume);
                env += envStep;
            }
        }
    }

    // Updates the filter sweep and returns the pitch factor (arpeggio and vibrato) for this block.
    float Control(std::size_t sample) {
        const float t = float(sample) * m_invRate;
        if (m_def.lowPassHz > 0.0f) {
            // The sweep is exponential: from 4000 to 1000 Hz it passes 2000 Hz at half time.
            const float cutoff =
                m_def.lowPassHz * std::pow(m_lowPassEnd / m_def.lowPassHz, t / m_def.duration);
            m_lowPassA = LowPassCoefficient(std::min(cutoff, m_rate * 0.45f), int(m_rate));
        }
        float pitch = 1.0f;
        if (m_def.vibratoHz > 0.0f && m_def.vibratoSemitones != 0.0f)
            pitch = std::exp2(m_def.vibratoSemitones / 12.0f * std::sin(kTwoPi * m_def.vibratoHz * t));
        if (m_def.arpCount > 0) {
            const std::size_t count = std::size_t(m_def.arpCount);
            // With three notes the steps run 0, 1, 2, 0 when looping, else 0, 1, 2, 2. The step is
            // read at block starts only, so with 2646 samples per note the second one begins at
            // sample 2656, the next multiple of 32.
            std::size_t step = sample / m_arpSamples;
            step = m_def.arpLoop ? step % count : std::min(step, count - 1);
            pitch *= m_arpRatio[step];
        }
        return pitch;
    }

    template <Waveform kWave> float Oscillate(float dt) {
        float s = 0.0f;
        if constexpr (kWave == Waveform::Noise) {
            s = m_held;
            // For noise the phase only times the redraws: at dt = 0.25 each value is held for four
            // samples.
            m_phase += dt;
            // At half the sample rate or more (or no rate at all) the noise is plain white.
            if (m_phase >= 1.0f || dt >= 0.5f || dt <= 0.0f) {
                m_phase -= std::floor(m_phase);
                m_held = m_noise.Next();
            }
            return s;
        } else if constexpr (kWave == Waveform::Sine) {
            s = std::sin(kTwoPi * m_phase);
        } else if constexpr (kWave == Waveform::Square) {
            // The rising edge lies at phase 0 and the falling one at duty, so the second
            // correction uses a phase shifted by duty and is subtracted. Away from the edges a
            // duty of 0.25 ends up at 1 for a quarter of the period and -1/3 for the rest, which
            // averages 0.
            const float duty = m_def.duty;
            s = (m_phase < duty ? 1.0f : -1.0f) + PolyBlep(m_phase, dt);
            float shifted = m_phase - duty;
            if (shifted < 0.0f) shifted += 1.0f;
            s -= PolyBlep(shifted, dt);
            // Centre a thin pulse on zero (its mean is 2 * duty - 1) and rescale it back into -1..1.
            s = (s - (2.0f * duty - 1.0f)) / (2.0f * std::max(duty, 1.0f - duty));
        } else if constexpr (kWave == Waveform::Triangle) {
            // Runs from -1 at phase 0 up to 1 at 0.5 and back; it has no jump, so no correction is
            // needed.
            s = 1.0f - 4.0f * std::fabs(m_phase - 0.5f);
        } else {
            s = 2.0f * m_phase - 1.0f - PolyBlep(m_phase, dt);
        }
        m_phase += dt;
        if (m_phase >= 1.0f) m_phase -= 1.0f;
        return s;
    }

    float Filter(float s) {
        if (m_def.lowPassHz > 0.0f) {
            m_lowState += m_lowPassA * (s - m_lowState);
            s = m_lowState;
        }
        if (m_highPassA > 0.0f) {
            // Only changes in the input get in, and the state shrinks by the factor each sample,
            // so a constant level dies away.
            m_highState = m_highPassA * (m_highState + s - m_highPrev);
            m_highPrev = s;
            s = m_highState;
        }
        return s;
    }

    ToneDef m_def; // a private copy, so writes to the output cannot alias it
    float m_rate, m_invRate;
    std::size_t m_count;
    EnvelopeShape m_envelope;
    NoiseSource m_noise;
    float m_held;
    float m_phase = 0.0f;
    float m_freq = 0.0f;
    float m_slideRatio = 1.0f;
    std::size_t m_slideSamples = 0;
    std::array<float, 4> m_arpRatio{1.0f, 1.0f, 1.0f, 1.0f};
    std::size_t m_arpSamples = 1;
    float m_lowPassEnd = 0.0f, m_lowPassA = 1.0f, m_lowState = 0.0f;
    float m_highPassA = 0.0f, m_highState = 0.0f, m_highPrev = 0.0f;
};

} // namespace

float Synth::NoteFrequency(float midiNote) {
    // Twelve notes double the frequency: 69 gives 440 Hz, 81 gives 880.
    return 440.0f * std::exp2((midiNote - 69.0f) / 12.0f);
}

SampleBuffer Synth::Tone(const ToneDef& def, int sampleRate) {
    assert(sampleRate > 0 && def.duration >= 0.0f && "tone needs a positive rate and a length");
    // Written as a negated test so that a NaN duration is turned away too. Voice divides by both
    // values and relies on this check.
    if (sampleRate <= 0 || !(def.duration > 0.0f)) return {};
    Voice voice(def, sampleRate);
    SampleBuffer out(voice.Count());
    voice.Render(out.data());
    return out;
}

SampleBuffer Synth::Mix(std::span<const Layer> layers, int sampleRate) {
    SampleBuffer out;
    for (const Layer& layer : layers) {
        const auto offset =
            static_cast<std::size_t>(std::lround(double(std::max(layer.start, 0.0f)) * sampleRate));
        // The buffer grows as layers need it, so they may come in any order; gaps between them
        // stay zero.
        MixInto(out, Tone(layer.tone, sampleRate), offset, layer.gain);
    }
    return out;
}

void Synth::MixInto(SampleBuffer& dst, std::span<const float> src, std::size_t offset, float gain,
                    bool wrap) {
    if (src.empty()) return;
    // An empty loop has no place to wrap to, and the modulo below would divide by zero.
    if (wrap && dst.empty()) return;
    if (!wrap && dst.size() < offset + src.size()) dst.resize(offset + src.size(), 0.0f);
    const std::size_t size = dst.size();
    // With wrap, 4 samples at offset 8 of a 10-sample loop land on 8, 9, 0 and 1. Without it the
    // buffer has already grown, so the write ends at or before its last sample.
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
        // The input has to be saved before s is overwritten, as the next step needs the unfiltered
        // value.
        previous = s;
        s = state;
    }
}

float Synth::Peak(std::span<const float> samples) {
    float peak = 0.0f;
    for (float s : samples)
        peak = std::max(peak, std::fabs(s));
    return peak;
}

void Synth::Normalize(SampleBuffer& samples, float peakDb) {
    const float peak = Peak(samples);
    // Near-silent buffers are left alone instead of being divided by almost nothing.
    if (!(peak > 1e-9f)) return;
    // -3 dB gives about 0.708; a positive peakDb is held at full scale.
    const float target = std::min(1.0f, std::pow(10.0f, peakDb / 20.0f));
    const float scale = target / peak;
    for (float& s : samples)
        s = std::clamp(s * scale, -1.0f, 1.0f);
}

void Synth::SoftLimit(SampleBuffer& samples, float driveDb, float knee) {
    const float peak = Peak(samples);
    if (!(peak > 1e-9f)) return;
    // Keeps room above zero, since the curve divides by it.
    knee = std::clamp(knee, 0.05f, 0.95f);
    const float gain = std::pow(10.0f, driveDb / 20.0f) / peak;
    const float room = 1.0f - knee;
    for (float& s : samples) {
        const float x = s * gain;
        const float a = std::fabs(x);
        // The curve leaves the knee with slope 1, so there is no kink. At 6 dB of drive and a knee
        // of 0.5 the peak of about 2 comes out near 0.997.
        s = a <= knee ? x : std::copysign(knee + room * std::tanh((a - knee) / room), x);
    }
}

void Synth::FadeEdges(SampleBuffer& samples, float fadeIn, float fadeOut, int sampleRate) {
    const std::size_t n = samples.size();
    const std::size_t in = std::min(n, std::size_t(std::max(fadeIn, 0.0f) * sampleRate));
    const std::size_t out = std::min(n, std::size_t(std::max(fadeOut, 0.0f) * sampleRate));
    // A 4-sample fade uses factors 0, 0.25, 0.5 and 0.75. A zero-length fade skips the loop and
    // its division, and where the two fades overlap both factors apply.
    for (std::size_t i = 0; i < in; ++i)
        samples[i] *= float(i) / float(in);
    for (std::size_t i = 0; i < out; ++i)
        samples[n - 1 - i] *= float(i) / float(out);
}

} // namespace engine
