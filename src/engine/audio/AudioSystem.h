#pragma once

#include "engine/audio/AudioClip.h"

#include <array>
#include <string>

struct Mix_Chunk;

namespace engine {

/// How the audio device is opened.
struct AudioOptions {
    bool openDevice = true;   ///< false: run silent without touching SDL audio (headless runs, tests)
    int frequency = 44100;    ///< Hz
    int outputChannels = 2;   ///< 1 mono, 2 stereo
    int bufferSamples = 1024; ///< device buffer; about 23 ms at 44.1 kHz
    int effectVoices = 16;    ///< one-shots that may sound at once; the oldest is cut for a new one
};

/// The game's two sound channels.
enum class AudioChannel { Music, Effects };

/// Music and effect playback over SDL_mixer. Without a device (none opens, none was asked for,
/// or another AudioSystem already holds it) every call still works and keeps its state, silently.
/// Volume and mute are per channel: volume 0..1, mute silences without forgetting the volume.
/// One instance at a time owns the mixer; create it after SDL_Init if SDL is used elsewhere,
/// and call everything from the main thread.
class AudioSystem {
  public:
    explicit AudioSystem(const AudioOptions& options = {});
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;
    /// Stops everything and closes the device if this instance opened it.
    ~AudioSystem();

    /// True when sound really comes out (a device, possibly SDL's dummy one, is open).
    bool HasDevice() const { return m_device != 0; }

    /// Sets a channel's volume, clamped to 0..1. Effects share one volume: the last set wins,
    /// also for one-shots still sounding.
    void SetVolume(AudioChannel channel, float volume);
    float Volume(AudioChannel channel) const { return m_state[Index(channel)].volume; }
    /// The listener's level for a channel, 0..1 (clamped), multiplied into every volume set on it.
    void SetLevel(AudioChannel channel, float level);
    float Level(AudioChannel channel) const { return m_state[Index(channel)].level; }
    void SetMuted(AudioChannel channel, bool muted);
    bool IsMuted(AudioChannel channel) const { return m_state[Index(channel)].muted; }
    /// Flips the mute state, whatever it was.
    void ToggleMute(AudioChannel channel) { SetMuted(channel, !IsMuted(channel)); }

    /// Loops `clip` on the music channel. The clip already playing keeps playing without a restart.
    /// Muted music runs on silently, so unmuting resumes mid-loop. The clip must outlive its playback.
    void PlayMusic(const AudioClip& clip);
    void StopMusic();
    /// True while music is started (and, with a device, the mixer still plays it).
    bool IsMusicPlaying() const;
    /// Name of the clip started by the last `PlayMusic`, empty after `StopMusic`.
    const std::string& MusicName() const { return m_musicName; }

    /// Sets the effect channel's volume to `volume` and plays `clip` once over whatever sounds.
    /// Nothing starts while effects are muted. The clip must outlive its playback.
    void PlayOneShot(const AudioClip& clip, float volume);
    /// Plays `clip` once at the effect channel's current volume.
    void PlayOneShot(const AudioClip& clip);
    /// Cuts every one-shot now.
    void StopEffects();
    /// One-shots sounding now (0 without a device).
    int PlayingEffects() const;

    /// Converts the clip for the device now, so its first play does not stall. No-op without a device.
    void Prepare(const AudioClip& clip) const;

  private:
    struct ChannelState {
        float volume = 1.0f;
        float level = 1.0f;
        bool muted = false;
    };

    static std::size_t Index(AudioChannel channel) { return channel == AudioChannel::Music ? 0 : 1; }
    bool OpenDevice(const AudioOptions& options);
    Mix_Chunk* ChunkFor(const AudioClip& clip) const;
    void ApplyVolume(AudioChannel channel) const;

    std::array<ChannelState, 2> m_state{};
    unsigned m_device = 0; // device generation this instance opened, 0 = silent
    int m_effectVoices = 0;
    std::string m_musicName;
    bool m_musicStarted = false;
    mutable bool m_warnedConversion = false;
};

} // namespace engine
