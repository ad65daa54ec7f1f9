/*
 * Plays looping music on mixer channel 0 and one-shots on the channels after it. The constructor
 * tries to open the device; if that fails, m_device stays 0 and later calls only keep state. The
 * volume setters store their value in m_state, then ApplyVolume pushes the combined result to the
 * mixer. Both play paths get their sound from ChunkFor, which caches the converted chunk inside
 * the clip.
 */
#include "engine/audio/AudioSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr int kMusicChannel = 0;
constexpr int kEffectGroup = 1;
// Mixer channel 0 is reserved for music; effects use 1..effectVoices.
constexpr int kFirstEffectChannel = 1;

// Goes up with each successful open, so a chunk converted for an earlier device no longer matches.
// The first device gets 1, which leaves 0 to mean silent.
unsigned g_deviceGeneration = 0;
bool g_deviceTaken = false;

int MixerVolume(float volume) {
    return int(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

} // namespace

AudioSystem::AudioSystem(const AudioOptions& options) {
    if (options.openDevice && OpenDevice(options)) {
        ApplyVolume(AudioChannel::Music);
        ApplyVolume(AudioChannel::Effects);
    }
}

AudioSystem::~AudioSystem() {
    // A silent instance must leave the mixer alone, since another instance may hold it.
    if (!HasDevice()) return;
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_deviceTaken = false;
}

bool AudioSystem::OpenDevice(const AudioOptions& options) {
    if (g_deviceTaken) {
        SDL_Log("Audio: the device is already in use; this audio system runs silent");
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        SDL_Log("Audio: no audio (%s); running silent", SDL_GetError());
        return false;
    }
    const int channels = std::clamp(options.outputChannels, 1, 2);
    if (Mix_OpenAudio(options.frequency, AUDIO_S16SYS, channels, std::max(256, options.bufferSamples)) != 0) {
        SDL_Log("Audio: no audio device (%s); running silent", Mix_GetError());
        // Balances the SDL_InitSubSystem above, because the destructor skips its cleanup when no
        // device was opened.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    m_effectVoices = std::clamp(options.effectVoices, 1, 64);
    Mix_AllocateChannels(kFirstEffectChannel + m_effectVoices);
    // Reserved channels are passed over when Mix_PlayChannel picks a free one, so a one-shot
    // cannot land on the music channel. With 16 voices there are 17 channels, and the group covers
    // 1 to 16.
    Mix_ReserveChannels(kFirstEffectChannel);
    Mix_GroupChannels(kFirstEffectChannel, kFirstEffectChannel + m_effectVoices - 1, kEffectGroup);
    g_deviceTaken = true;
    m_device = ++g_deviceGeneration;
    return true;
}

void AudioSystem::SetVolume(AudioChannel channel, float volume) {
    // std::clamp lets NaN through, so any non-finite volume is turned into 0 first.
    m_state[Index(channel)].volume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
    ApplyVolume(channel);
}

void AudioSystem::SetLevel(AudioChannel channel, float level) {
    m_state[Index(channel)].level = std::clamp(level, 0.0f, 1.0f);
    ApplyVolume(channel);
}

void AudioSystem::SetMuted(AudioChannel channel, bool muted) {
    m_state[Index(channel)].muted = muted;
    ApplyVolume(channel);
}

void AudioSystem::ApplyVolume(AudioChannel channel) const {
    if (!HasDevice()) return;
    const ChannelState& state = m_state[Index(channel)];
    // Mute replaces only the output, so the stored volume and level survive it. Volume 0.5 at
    // level 0.5 gives 0.25, which is 32 on the mixer's scale of 128.
    const int volume = state.muted ? 0 : MixerVolume(state.volume * state.level);
    if (channel == AudioChannel::Music) {
        Mix_Volume(kMusicChannel, volume);
        return;
    }
    for (int i = 0; i < m_effectVoices; ++i)
        Mix_Volume(kFirstEffectChannel + i, volume);
}

// The clip is wrapped as a WAV so SDL_mixer converts it to whatever format the device got.
Mix_Chunk* AudioSystem::ChunkFor(const AudioClip& clip) const {
    if (!HasDevice() || clip.Empty()) return nullptr;
    if (clip.m_chunk && clip.m_chunkDevice == m_device) return clip.m_chunk.get();
    clip.m_chunk.reset();
    const std::vector<std::uint8_t> wav = clip.EncodeWav();
    // The last argument makes SDL_mixer close the stream. The chunk holds its own converted
    // samples, so wav may go away on return.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), int(wav.size())), 1);
    if (!chunk) {
        // One flag serves all clips: only the first failed conversion is logged.
        if (!m_warnedConversion)
            SDL_Log("Audio: cannot convert clip '%s': %s", clip.Name().c_str(), Mix_GetError());
        m_warnedConversion = true;
        return nullptr;
    }
    clip.m_chunk.reset(chunk);
    clip.m_chunkDevice = m_device;
    return chunk;
}

void AudioSystem::Prepare(const AudioClip& clip) const {
    ChunkFor(clip);
}

void AudioSystem::PlayMusic(const AudioClip& clip) {
    // Clips are matched by name, so a different clip with the same name does not replace the
    // music.
    if (m_musicStarted && m_musicName == clip.Name() && IsMusicPlaying()) return;
    m_musicName = clip.Name();
    m_musicStarted = !clip.Empty();
    if (Mix_Chunk* chunk = ChunkFor(clip)) {
        ApplyVolume(AudioChannel::Music);
        if (Mix_PlayChannel(kMusicChannel, chunk, -1) < 0) m_musicStarted = false;
    }
}

void AudioSystem::StopMusic() {
    m_musicName.clear();
    m_musicStarted = false;
    if (HasDevice()) Mix_HaltChannel(kMusicChannel);
}

bool AudioSystem::IsMusicPlaying() const {
    if (!m_musicStarted) return false;
    // Without a device the started flag alone answers, so silent runs report music as playing
    // until StopMusic.
    return !HasDevice() || Mix_Playing(kMusicChannel) != 0;
}

void AudioSystem::PlayOneShot(const AudioClip& clip, float volume) {
    // Set before the mute check, so the new volume is kept even when nothing plays.
    SetVolume(AudioChannel::Effects, volume);
    PlayOneShot(clip);
}

void AudioSystem::PlayOneShot(const AudioClip& clip) {
    if (IsMuted(AudioChannel::Effects)) return;
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return;
    // Channel -1 asks for any free unreserved channel, and a negative result means none was
    // available.
    if (Mix_PlayChannel(-1, chunk, 0) >= 0) return;
    // Every voice busy: the oldest one-shot gives way.
    const int oldest = Mix_GroupOldest(kEffectGroup);
    if (oldest < 0) return;
    Mix_HaltChannel(oldest);
    // Names the halted channel directly, so the new sound takes over exactly that voice.
    Mix_PlayChannel(oldest, chunk, 0);
}

void AudioSystem::StopEffects() {
    if (HasDevice()) Mix_HaltGroup(kEffectGroup);
}

int AudioSystem::PlayingEffects() const {
    if (!HasDevice()) return 0;
    int playing = 0;
    for (int i = 0; i < m_effectVoices; ++i)
        playing += Mix_Playing(kFirstEffectChannel + i) != 0 ? 1 : 0;
    return playing;
}

} // namespace engine
