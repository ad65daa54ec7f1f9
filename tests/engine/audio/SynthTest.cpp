/*
 * Renders short sounds through Synth's static functions and judges the samples by measurement, not
 * against stored audio. Pitch is read from sign changes, brightness from the size of
 * sample-to-sample steps, and loudness from peaks over short windows. A table of varied tones goes
 * through two general checks, and the later tests each pin down one feature such as slides,
 * filters, mixing or normalizing. Times in seconds become sample positions by multiplying with
 * kRate.
 */
#include "engine/audio/Synth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

using engine::Envelope;
using engine::Layer;
using engine::SampleBuffer;
using engine::Synth;
using engine::ToneDef;
using engine::Waveform;

namespace {

constexpr int kRate = Synth::kSampleRate;

// Volume is 1.0, so the table's limit of 1.0 on sample size leaves no headroom. The envelope holds
// attack, decay, sustain level and release in that order; SlideMovesPitch and the filter and mix
// tests rely on it as well.
ToneDef Def(Waveform wave, float freq, float duration) {
    ToneDef def;
    def.wave = wave;
    def.freq = freq;
    def.duration = duration;
    def.volume = 1.0f;
    def.env = Envelope{0.01f, 0.05f, 0.8f, 0.05f};
    return def;
}

// Zero counts as positive, so 0.5, 0, -0.5 is one crossing, not two. The window takes in from and
// leaves out to, which must not exceed the buffer's size.
int ZeroCrossings(const SampleBuffer& s, std::size_t from, std::size_t to) {
    int count = 0;
    for (std::size_t i = from + 1; i < to; ++i)
        if ((s[i - 1] < 0.0f) != (s[i] < 0.0f)) ++count;
    return count;
}

// Mean size of sample-to-sample steps: large for bright sounds, small for dull ones.
float Roughness(const SampleBuffer& s) {
    // Summed in double because tens of thousands of small float steps would lose precision. The
    // buffer must not be empty, as the division would then be 0 / 0.
    double sum = 0.0;
    for (std::size_t i = 1; i < s.size(); ++i)
        sum += std::fabs(s[i] - s[i - 1]);
    return float(sum / double(s.size()));
}

// GoogleTest builds the test name from name, so each row needs a unique one made of letters and
// digits.
struct ToneCase {
    const char* name;
    ToneDef def;
};

std::vector<ToneCase> ToneCases() {
    ToneDef slide = Def(Waveform::Saw, 200.0f, 0.5f);
    slide.freqEnd = 15000.0f;
    ToneDef thin = Def(Waveform::Square, 3000.0f, 0.25f);
    thin.duty = 0.1f;
    ToneDef noise = Def(Waveform::Noise, 0.0f, 0.3f);
    noise.highPassHz = 2000.0f;
    ToneDef arp = Def(Waveform::Triangle, 523.25f, 0.4f);
    arp.arp = {0, 4, 7, 12};
    arp.arpCount = 4;
    arp.arpLoop = true;
    arp.vibratoHz = 6.0f;
    arp.vibratoSemitones = 0.5f;
    ToneDef sweep = Def(Waveform::Noise, 8000.0f, 0.6f);
    sweep.lowPassHz = 6000.0f;
    sweep.lowPassEndHz = 100.0f;
    // One millisecond is far shorter than the 10 ms attack and 50 ms release, so the envelope has
    // to be squeezed and still be quiet at both ends.
    ToneDef tiny = Def(Waveform::Sine, 440.0f, 0.001f);
    return {{"Sine", Def(Waveform::Sine, 440.0f, 1.0f)},
            {"SawSlideUp", slide},
            {"ThinSquare", thin},
            {"WhiteNoise", noise},
            {"ArpVibrato", arp},
            {"FilterSweep", sweep},
            {"OneMillisecond", tiny}};
}

class SynthToneTable : public ::testing::TestWithParam<ToneCase> {};

TEST_P(SynthToneTable, HasRequestedLengthStaysInRangeAndStartsAndEndsQuiet) {
    const ToneDef& def = GetParam().def;
    const SampleBuffer samples = Synth::Tone(def);
    // An assertion rather than an expectation, because front() and back() below need a non-empty
    // buffer. Rounding to nearest matters: a float product just under a whole number would lose a
    // sample if it were cut off.
    ASSERT_EQ(samples.size(), std::size_t(std::lround(def.duration * kRate)));
    for (float s : samples) {
        ASSERT_TRUE(std::isfinite(s));
        ASSERT_LE(std::fabs(s), 1.0f);
    }
    // Envelope edges: no click at either end.
    EXPECT_LT(std::fabs(samples.front()), 0.05f);
    EXPECT_LT(std::fabs(samples.back()), 0.05f);
}

// Compares the two renders sample for sample, so state carried from one call to the next, such as
// a running noise generator, would show here.
TEST_P(SynthToneTable, IsDeterministic) {
    const ToneDef& def = GetParam().def;
    EXPECT_EQ(Synth::Tone(def), Synth::Tone(def));
}

INSTANTIATE_TEST_SUITE_P(Voices, SynthToneTable, ::testing::ValuesIn(ToneCases()),
                         [](const ::testing::TestParamInfo<ToneCase>& info) { return info.param.name; });

TEST(SynthTone, EveryWaveformHasThePitchAskedFor) {
    for (Waveform wave : {Waveform::Sine, Waveform::Square, Waveform::Triangle, Waveform::Saw}) {
        ToneDef def = Def(wave, 440.0f, 1.0f);
        // No decay and a sustain of 1.0 keep the level steady across the measured window.
        def.env = Envelope{0.002f, 0.0f, 1.0f, 0.004f};
        const SampleBuffer s = Synth::Tone(def);
        // Two crossings a period; skip the edges where the envelope is near zero.
        const int crossings = ZeroCrossings(s, kRate / 10, kRate * 9 / 10);
        // The window lasts 0.8 s, so 440 Hz gives 704 crossings. A tolerance of 4 allows an error
        // of about 2.5 Hz.
        EXPECT_NEAR(crossings, 2 * 440 * 0.8, 4) << int(wave);
    }
}

TEST(SynthTone, SlideMovesPitchFromStartToEnd) {
    ToneDef def = Def(Waveform::Sine, 200.0f, 1.0f);
    def.freqEnd = 800.0f;
    const SampleBuffer s = Synth::Tone(def);
    // Exponential glide: crossings in [t1, t2] = 2 * 200 / ln 4 * (4^t2 - 4^t1).
    auto expected = [](double t1, double t2) {
        // With no slideTime set the glide spans the whole second, so the pitch at t is 200 * 4^t,
        // and its integral counts periods. From 0.05 to 0.2 s that gives about 71.5 crossings,
        // where a straight-line slide would give 82.5 and fail.
        return 2.0 * 200.0 / std::log(4.0) * (std::pow(4.0, t2) - std::pow(4.0, t1));
    };
    EXPECT_NEAR(ZeroCrossings(s, kRate / 20, kRate / 5), expected(0.05, 0.2), 3);
    EXPECT_NEAR(ZeroCrossings(s, kRate * 4 / 5, kRate * 19 / 20), expected(0.8, 0.95), 3);

    def.slideTime = 0.1f; // reaches 800 Hz early, then holds it
    const SampleBuffer fast = Synth::Tone(def);
    EXPECT_NEAR(ZeroCrossings(fast, kRate / 2, kRate * 3 / 4), 2 * 800 * 0.25, 4);
}

TEST(SynthTone, NoiseDependsOnSeedOnly) {
    ToneDef a = Def(Waveform::Noise, 0.0f, 0.2f);
    ToneDef b = a;
    b.seed = 99;
    EXPECT_EQ(Synth::Tone(a), Synth::Tone(a));
    EXPECT_NE(Synth::Tone(a), Synth::Tone(b));
}

TEST(SynthTone, ReleaseFadesAndSustainHolds) {
    ToneDef def = Def(Waveform::Square, 100.0f, 1.0f);
    def.env = Envelope{0.01f, 0.1f, 0.5f, 0.3f};
    const SampleBuffer s = Synth::Tone(def);
    // The 20 ms window holds two full periods of the 100 Hz square, so it catches the level
    // whatever the phase. It must fit in the buffer, so t can be at most 0.98.
    auto peakAround = [&](float t) {
        const auto at = std::size_t(t * kRate);
        return Synth::Peak(std::span<const float>(s).subspan(at, kRate / 50));
    };
    EXPECT_NEAR(peakAround(0.4f), 0.5f, 0.05f); // sustain level
    // The release runs from 0.7 to 1.0 s. A straight fade from 0.5 would still be near 0.17 here,
    // so the limit also asks for a curve that drops faster early on.
    EXPECT_LT(peakAround(0.9f), 0.1f);          // well into the release
    EXPECT_GT(peakAround(0.02f), 0.7f);         // near the attack peak
}

TEST(SynthFilter, LowPassDullsAndHighPassRemovesOffset) {
    SampleBuffer noise = Synth::Tone(Def(Waveform::Noise, 0.0f, 0.5f));
    SampleBuffer dull = noise;
    Synth::LowPass(dull, 500.0f);
    EXPECT_LT(Roughness(dull), Roughness(noise) * 0.3f);

    // A constant signal has a frequency of zero, so a high-pass filter must let it die away; after
    // half a second less than 2% may be left.
    SampleBuffer offset(kRate / 2, 0.5f);
    Synth::HighPass(offset, 50.0f);
    EXPECT_LT(std::fabs(offset.back()), 0.01f);
}

TEST(SynthMix, LayersStartWhereAskedAndTheBufferFitsTheLastOne) {
    ToneDef beep = Def(Waveform::Sine, 440.0f, 0.1f);
    // The second layer starts at 0.25 s and lasts 0.1 s, which makes the buffer 0.35 s long. Its
    // gain of 0.5 on a sustain of 0.8 holds about 0.4, above the 0.3 asked for below.
    const Layer layers[] = {{beep, 0.0f, 1.0f}, {beep, 0.25f, 0.5f}};
    const SampleBuffer mix = Synth::Mix(layers);
    ASSERT_EQ(mix.size(), std::size_t(std::lround(0.35 * kRate)));
    const std::span<const float> view(mix);
    // From 0.12 to 0.24 s neither layer plays, so the samples must be exactly zero.
    EXPECT_EQ(Synth::Peak(view.subspan(std::size_t(0.12 * kRate), std::size_t(0.12 * kRate))), 0.0f);
    EXPECT_GT(Synth::Peak(view.subspan(std::size_t(0.25 * kRate))), 0.3f);
}

TEST(SynthMix, WrapFoldsTheTailOntoTheStart) {
    SampleBuffer loop(100, 0.0f);
    const SampleBuffer tail(30, 1.0f);
    // Of the 30 tail samples, 10 land on 90 to 99 and the other 20 on 0 to 19, so index 20 is the
    // first one left alone.
    Synth::MixInto(loop, tail, 90, 0.5f, /*wrap*/ true);
    EXPECT_EQ(loop.size(), 100u);
    EXPECT_EQ(loop[95], 0.5f);
    EXPECT_EQ(loop[0], 0.5f);
    EXPECT_EQ(loop[19], 0.5f);
    EXPECT_EQ(loop[20], 0.0f);

    SampleBuffer grow(100, 0.0f);
    // Without wrap the buffer grows to 90 + 30 = 120 samples and the start stays untouched.
    Synth::MixInto(grow, tail, 90, 1.0f);
    EXPECT_EQ(grow.size(), 120u);
    EXPECT_EQ(grow[0], 0.0f);
}

TEST(SynthNormalize, PeakLandsOnTargetAndSilenceStaysSilent) {
    SampleBuffer loud = {0.0f, 2.5f, -4.0f, 1.0f};
    Synth::Normalize(loud, -3.0f);
    // -3 dB is 10^(-3/20) = 0.7079. The peak is the largest absolute value, here the 4.0 of the
    // negative sample.
    EXPECT_NEAR(Synth::Peak(loud), 0.7079f, 1e-3f);
    // An unchanged ratio shows that one gain was applied to all samples, with no clipping.
    EXPECT_NEAR(loud[1] / loud[2], 2.5f / -4.0f, 1e-6f);

    SampleBuffer silent(10, 0.0f);
    // A peak of zero gives no usable gain, since target / 0 would turn the samples into NaN.
    Synth::Normalize(silent);
    EXPECT_EQ(Synth::Peak(silent), 0.0f);
}

TEST(SynthNotes, EqualTemperament) {
    EXPECT_FLOAT_EQ(Synth::NoteFrequency(69), 440.0f);
    EXPECT_NEAR(Synth::NoteFrequency(60), 261.626f, 1e-2f);
    EXPECT_FLOAT_EQ(Synth::NoteFrequency(81), 880.0f);
}

} // namespace
