/*
 * Holds mono 16-bit samples and turns them into a WAV byte image, in memory or on disk. Float
 * input is converted once on the way in, so everything later works on integers. One encoder serves
 * both SaveWav and AudioSystem, which hands the bytes to the mixer.
 */
#include "engine/audio/AudioClip.h"

#include <SDL_log.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine {

namespace {

// Little-endian writer over a buffer sized up front.
struct ByteWriter {
    // Moves on with each write and has no end check, so the buffer must hold all that is written.
    std::uint8_t* at;
    void U16(std::uint16_t v) {
        *at++ = std::uint8_t(v);
        *at++ = std::uint8_t(v >> 8);
    }
    void U32(std::uint32_t v) {
        U16(std::uint16_t(v));
        U16(std::uint16_t(v >> 16));
    }
    void Tag(const char* tag) {
        for (int i = 0; i < 4; ++i)
            *at++ = std::uint8_t(tag[i]);
    }
};

} // namespace

void AudioClip::ChunkDeleter::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

AudioClip::AudioClip(std::string name, std::vector<std::int16_t> samples, int sampleRate)
    : m_name(std::move(name)), m_samples(std::move(samples)),
      m_sampleRate(sampleRate > 0 ? sampleRate : 44100) {}

AudioClip AudioClip::FromFloat(std::string name, std::span<const float> samples, int sampleRate) {
    std::vector<std::int16_t> pcm(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // NaN and infinities become silence, since clamp would let a NaN through to the integer
        // conversion. 0.5 gives 16383.5, rounded to 16384; -1 gives -32767, so both signs scale
        // alike.
        const float s = std::isfinite(samples[i]) ? std::clamp(samples[i], -1.0f, 1.0f) : 0.0f;
        pcm[i] = static_cast<std::int16_t>(std::lround(s * 32767.0f));
    }
    return AudioClip(std::move(name), std::move(pcm), sampleRate);
}

AudioClip::AudioClip(AudioClip&&) noexcept = default;
AudioClip& AudioClip::operator=(AudioClip&&) noexcept = default;
AudioClip::~AudioClip() = default;

std::vector<std::uint8_t> AudioClip::EncodeWav() const {
    constexpr std::size_t kHeaderBytes = 44;
    const auto dataBytes = std::uint32_t(m_samples.size() * sizeof(std::int16_t));
    std::vector<std::uint8_t> out(kHeaderBytes + dataBytes);
    ByteWriter w{out.data()};
    w.Tag("RIFF");
    // The RIFF size leaves out its own tag and size field: 44 - 8 = 36. Three samples make 6 data
    // bytes, a size of 42 and a 50-byte file.
    w.U32(36 + dataBytes);
    w.Tag("WAVE");
    w.Tag("fmt ");
    w.U32(16); // fmt chunk size
    w.U16(1);  // PCM
    w.U16(1);  // mono
    w.U32(std::uint32_t(m_sampleRate));
    w.U32(std::uint32_t(m_sampleRate) * 2); // bytes per second
    w.U16(2);                               // block align
    w.U16(16);                              // bits per sample
    w.Tag("data");
    w.U32(dataBytes);
    for (std::int16_t s : m_samples)
        w.U16(std::uint16_t(s));
    return out;
}

bool AudioClip::SaveWav(const std::string& path) const {
    const std::vector<std::uint8_t> bytes = EncodeWav();
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        SDL_Log("Audio: cannot write %s", path.c_str());
        return false;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // Buffered bytes may be written only here, so a failed close counts as a failed write. The
    // file is closed even after a short write.
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed) SDL_Log("Audio: writing %s failed", path.c_str());
    return written && closed;
}

} // namespace engine
