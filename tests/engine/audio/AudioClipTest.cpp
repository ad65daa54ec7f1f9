/*
 * Checks the conversion of float samples to 16-bit ones and the WAV bytes made from them. The
 * header is first compared field by field at its fixed offsets, then a saved file is read back
 * through SDL as an independent reader.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/Synth.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

using engine::AudioClip;
using engine::Synth;
using engine::ToneDef;

namespace {

// Reads four bytes, lowest first, as WAV stores its numbers. The top byte is widened to unsigned
// before the shift, since a value of 128 or more would not fit a signed int. The caller makes sure
// at + 3 is inside the buffer.
std::uint32_t U32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | std::uint32_t(b[at + 3]) << 24;
}

TEST(AudioClip, FromFloatClampsAndRounds) {
    const float in[] = {0.0f, 1.0f, -1.0f, 1.5f, -3.0f, 0.5f, NAN};
    const AudioClip clip = AudioClip::FromFloat("t", in, 22050);
    const auto s = clip.Samples();
    ASSERT_EQ(s.size(), 7u);
    EXPECT_EQ(s[0], 0);
    EXPECT_EQ(s[1], 32767);
    // The scale is 32767 both ways, so -32768 is not produced and the range stays symmetric. 0.5
    // gives 16383.5, rounded to 16384, and NaN becomes silence.
    EXPECT_EQ(s[2], -32767);
    EXPECT_EQ(s[3], 32767);
    EXPECT_EQ(s[4], -32767);
    EXPECT_EQ(s[5], 16384);
    EXPECT_EQ(s[6], 0);
    EXPECT_EQ(clip.SampleRate(), 22050);
    EXPECT_FLOAT_EQ(clip.Seconds(), 7.0f / 22050.0f);
}

TEST(AudioClip, WavHeaderDescribesMono16Bit) {
    const AudioClip clip("beep", std::vector<std::int16_t>{1, -2, 300}, 44100);
    const auto wav = clip.EncodeWav();
    // A 44-byte header and three samples of two bytes.
    ASSERT_EQ(wav.size(), 44u + 6u);
    EXPECT_EQ(std::memcmp(wav.data(), "RIFF", 4), 0);
    // The RIFF size leaves out the first 8 bytes of the file, so it is 50 - 8 = 42.
    EXPECT_EQ(U32(wav, 4), 36u + 6u);
    EXPECT_EQ(std::memcmp(wav.data() + 8, "WAVEfmt ", 8), 0);
    EXPECT_EQ(U32(wav, 24), 44100u);
    // Bytes per second: 44100 samples of one channel at two bytes.
    EXPECT_EQ(U32(wav, 28), 88200u);
    EXPECT_EQ(std::memcmp(wav.data() + 36, "data", 4), 0);
    EXPECT_EQ(U32(wav, 40), 6u);
    EXPECT_EQ(wav[44 + 2], 0xFE); // -2 little-endian
    EXPECT_EQ(wav[44 + 3], 0xFF);
}

// SDL's own WAV reader accepts what we write, with the same samples.
TEST(AudioClip, SavedWavReadsBackThroughSdl) {
    ToneDef def;
    def.wave = engine::Waveform::Triangle;
    def.freq = 660.0f;
    def.duration = 0.3f;
    const AudioClip clip = AudioClip::FromFloat("blip", Synth::Tone(def));
    const std::string path = ::testing::TempDir() + "hordebreak_blip.wav";
    ASSERT_TRUE(clip.SaveWav(path));

    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    ASSERT_NE(SDL_LoadWAV(path.c_str(), &spec, &buffer, &length), nullptr) << SDL_GetError();
    EXPECT_EQ(spec.freq, 44100);
    EXPECT_EQ(spec.channels, 1);
    EXPECT_EQ(spec.format, AUDIO_S16LSB);
    ASSERT_EQ(length, clip.SampleCount() * 2);
    // Compares raw memory, so it expects a little-endian machine, matching the order in the file.
    EXPECT_EQ(std::memcmp(buffer, clip.Samples().data(), length), 0);
    SDL_FreeWAV(buffer);
    std::remove(path.c_str());
}

TEST(AudioClip, SaveToAnUnwritablePathFails) {
    const AudioClip clip("x", std::vector<std::int16_t>{0, 1});
    EXPECT_FALSE(clip.SaveWav("/nonexistent-dir/hordebreak/x.wav"));
}

} // namespace
