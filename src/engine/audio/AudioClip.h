#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace engine {

/// A mono 16-bit sound held in memory. The mixer's copy is made by `AudioSystem` the first time
/// the clip plays with a device open (never without one). Move-only; destroying a clip that is
/// playing stops it.
class AudioClip {
  public:
    AudioClip() = default;
    /// Takes the samples as they are; `sampleRate` in Hz.
    AudioClip(std::string name, std::vector<std::int16_t> samples, int sampleRate = 44100);
    /// Converts float samples, clamping them to -1..1 first.
    static AudioClip FromFloat(std::string name, std::span<const float> samples, int sampleRate = 44100);

    AudioClip(AudioClip&&) noexcept;
    AudioClip& operator=(AudioClip&&) noexcept;
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;
    ~AudioClip();

    const std::string& Name() const { return m_name; }
    int SampleRate() const { return m_sampleRate; }
    std::size_t SampleCount() const { return m_samples.size(); }
    /// Length in seconds.
    float Seconds() const { return m_sampleRate > 0 ? float(m_samples.size()) / float(m_sampleRate) : 0.0f; }
    bool Empty() const { return m_samples.empty(); }
    std::span<const std::int16_t> Samples() const { return m_samples; }

    /// The clip as a complete RIFF/WAVE file (PCM, mono, 16-bit little-endian).
    std::vector<std::uint8_t> EncodeWav() const;
    /// Writes `EncodeWav()` to `path`; false (and a log line) when the file cannot be written.
    bool SaveWav(const std::string& path) const;

  private:
    friend class AudioSystem;
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };

    std::string m_name;
    std::vector<std::int16_t> m_samples;
    int m_sampleRate = 44100;
    // The mixer's copy, tagged with the device it was converted for.
    mutable std::unique_ptr<Mix_Chunk, ChunkDeleter> m_chunk;
    mutable unsigned m_chunkDevice = 0;
};

} // namespace engine
