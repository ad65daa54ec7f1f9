/*
 * Checks volume, mute, music and one-shot effects, once with no audio device and once with SDL's
 * dummy driver. The silent tests show that calls are accepted and settings remembered though no
 * effect is ever counted as playing. The device tests look at what the mixer is playing, including
 * when voices run out, when a second system is opened, and when a clip dies before or after the
 * system. The driver is chosen through an environment variable, which has to be set before an
 * AudioSystem is built.
 */
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Synth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

using engine::AudioChannel;
using engine::AudioClip;
using engine::AudioOptions;
using engine::AudioSystem;
using engine::Synth;
using engine::ToneDef;

namespace {

AudioClip Beep(const char* name, float seconds) {
    ToneDef def;
    def.freq = 523.25f;
    def.duration = seconds;
    return AudioClip::FromFloat(name, Synth::Tone(def));
}

// Options that skip opening a device, so these tests do not depend on the machine or on the driver
// variable.
AudioOptions Silent() {
    AudioOptions options;
    options.openDevice = false;
    return options;
}

// A volume to set and what should be read back: values are held to 0 to 1, and NaN becomes 0.
struct VolumeCase {
    float set;
    float expected;
};

class AudioVolumeTable : public ::testing::TestWithParam<VolumeCase> {};

TEST_P(AudioVolumeTable, VolumeIsClampedAndPerChannel) {
    AudioSystem audio(Silent());
    audio.SetVolume(AudioChannel::Music, GetParam().set);
    EXPECT_FLOAT_EQ(audio.Volume(AudioChannel::Music), GetParam().expected);
    EXPECT_FLOAT_EQ(audio.Volume(AudioChannel::Effects), 1.0f) << "the other channel is untouched";
    audio.SetVolume(AudioChannel::Effects, GetParam().set);
    EXPECT_FLOAT_EQ(audio.Volume(AudioChannel::Effects), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Values, AudioVolumeTable,
                         ::testing::Values(VolumeCase{0.0f, 0.0f}, VolumeCase{0.35f, 0.35f},
                                           VolumeCase{1.0f, 1.0f}, VolumeCase{1.7f, 1.0f},
                                           VolumeCase{-0.2f, 0.0f}, VolumeCase{NAN, 0.0f}));

TEST(AudioSystemSilent, AcceptsEveryCallAndKeepsState) {
    AudioSystem audio(Silent());
    const AudioClip music = Beep("music", 0.5f);
    const AudioClip shot = Beep("shot", 0.1f);
    const AudioClip empty;
    EXPECT_FALSE(audio.HasDevice());

    audio.PlayMusic(music);
    EXPECT_TRUE(audio.IsMusicPlaying());
    EXPECT_EQ(audio.MusicName(), "music");
    audio.PlayOneShot(shot, 0.3f);
    audio.PlayOneShot(shot);
    // An empty clip has nothing to play, yet its volume argument is still stored for the effects
    // channel, as the 0.6 below shows.
    audio.PlayOneShot(empty, 0.6f);
    audio.Prepare(shot);
    EXPECT_EQ(audio.PlayingEffects(), 0);
    EXPECT_FLOAT_EQ(audio.Volume(AudioChannel::Effects), 0.6f) << "the last one-shot's volume wins";
    audio.StopEffects();
    audio.StopMusic();
    EXPECT_FALSE(audio.IsMusicPlaying());
    EXPECT_EQ(audio.MusicName(), "");
    // An empty clip does not count as music, so nothing is reported as playing.
    audio.PlayMusic(empty);
    EXPECT_FALSE(audio.IsMusicPlaying());
}

TEST(AudioSystemSilent, MuteTogglesRoundTripPerChannelAndKeepVolume) {
    AudioSystem audio(Silent());
    audio.SetVolume(AudioChannel::Music, 0.4f);
    audio.ToggleMute(AudioChannel::Music);
    EXPECT_TRUE(audio.IsMuted(AudioChannel::Music));
    EXPECT_FALSE(audio.IsMuted(AudioChannel::Effects));
    EXPECT_FLOAT_EQ(audio.Volume(AudioChannel::Music), 0.4f);
    audio.ToggleMute(AudioChannel::Music);
    EXPECT_FALSE(audio.IsMuted(AudioChannel::Music));

    audio.SetMuted(AudioChannel::Effects, true);
    // Muting twice is the same as once: SetMuted stores the value, so a single toggle afterwards
    // unmutes.
    audio.SetMuted(AudioChannel::Effects, true);
    EXPECT_TRUE(audio.IsMuted(AudioChannel::Effects));
    audio.ToggleMute(AudioChannel::Effects);
    EXPECT_FALSE(audio.IsMuted(AudioChannel::Effects));
}

TEST(AudioSystemSilent, ADeviceThatFailsToOpenLeavesItSilent) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    {
        // Default options ask for a device, and the unknown driver name makes that fail. The
        // system then behaves as in the silent tests: music is remembered, effects are not
        // started.
        AudioSystem audio;
        EXPECT_FALSE(audio.HasDevice());
        const AudioClip shot = Beep("shot", 0.1f);
        audio.PlayMusic(shot);
        audio.PlayOneShot(shot, 0.5f);
        EXPECT_TRUE(audio.IsMusicPlaying());
        EXPECT_EQ(audio.PlayingEffects(), 0);
    }
    // Environment changes last for the whole process, so a working driver is put back once the
    // system above is gone.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

// SDL's dummy driver gives a real mixer with no sound card, so playback state can be checked.
class AudioSystemDevice : public ::testing::Test {
  protected:
    void SetUp() override {
        // Set here too, so that these tests do not depend on which ones ran before.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        audio = std::make_unique<AudioSystem>();
        if (!audio->HasDevice()) GTEST_SKIP() << "SDL's dummy audio driver did not open";
    }
    // Held by pointer so that a test can close the device early with reset.
    std::unique_ptr<AudioSystem> audio;
};

TEST_F(AudioSystemDevice, MusicLoopsAndMuteKeepsItRunning) {
    const AudioClip music = Beep("loop", 1.0f);
    audio->PlayMusic(music);
    EXPECT_TRUE(audio->IsMusicPlaying());
    audio->ToggleMute(AudioChannel::Music);
    EXPECT_TRUE(audio->IsMusicPlaying()) << "muted music keeps its place";
    // Starting the same clip again while muted leaves it playing, and StopMusic still ends it.
    audio->PlayMusic(music);
    EXPECT_TRUE(audio->IsMusicPlaying());
    audio->StopMusic();
    EXPECT_FALSE(audio->IsMusicPlaying());
}

TEST_F(AudioSystemDevice, OneShotsOverlapUpToTheVoiceCountWithoutTouchingMusic) {
    const AudioClip music = Beep("loop", 1.0f);
    // Two seconds is long enough that the shots are still sounding when they are counted.
    const AudioClip shot = Beep("shot", 2.0f);
    audio->PlayMusic(music);
    audio->PlayOneShot(shot, 0.5f);
    audio->PlayOneShot(shot, 0.5f);
    audio->PlayOneShot(shot, 0.2f);
    EXPECT_EQ(audio->PlayingEffects(), 3);
    // With the three above this makes 33 requests, and the count stops at the number of voices.
    // These calls give no volume, so the 0.2 set earlier stays.
    for (int i = 0; i < 30; ++i)
        audio->PlayOneShot(shot);
    EXPECT_EQ(audio->PlayingEffects(), AudioOptions{}.effectVoices) << "the oldest gives way";
    EXPECT_TRUE(audio->IsMusicPlaying());
    EXPECT_FLOAT_EQ(audio->Volume(AudioChannel::Effects), 0.2f);
    audio->StopEffects();
    EXPECT_EQ(audio->PlayingEffects(), 0);
    EXPECT_TRUE(audio->IsMusicPlaying());
}

TEST_F(AudioSystemDevice, MutedEffectsStartNothing) {
    const AudioClip shot = Beep("shot", 1.0f);
    audio->SetMuted(AudioChannel::Effects, true);
    audio->PlayOneShot(shot, 1.0f);
    EXPECT_EQ(audio->PlayingEffects(), 0);
    // A shot asked for while muted is dropped, not held back, so unmuting and playing once gives a
    // count of 1.
    audio->SetMuted(AudioChannel::Effects, false);
    audio->PlayOneShot(shot, 1.0f);
    EXPECT_EQ(audio->PlayingEffects(), 1);
}

// The fixture's system has the device already, so the second gets none. Its shot is accepted
// silently and does not turn up in the first one's count.
TEST_F(AudioSystemDevice, SecondSystemRunsSilentWhileTheFirstHoldsTheDevice) {
    AudioSystem second;
    EXPECT_FALSE(second.HasDevice());
    const AudioClip shot = Beep("shot", 0.2f);
    second.PlayOneShot(shot, 1.0f);
    EXPECT_EQ(audio->PlayingEffects(), 0);
}

TEST_F(AudioSystemDevice, ClipsMayDieBeforeOrAfterTheSystem) {
    {
        const AudioClip shortLived = Beep("brief", 1.0f);
        audio->PlayOneShot(shortLived, 1.0f);
        audio->PlayMusic(shortLived);
    } // destroying a playing clip stops it
    EXPECT_EQ(audio->PlayingEffects(), 0);
    EXPECT_FALSE(audio->IsMusicPlaying());

    const AudioClip survivor = Beep("survivor", 0.5f);
    audio->Prepare(survivor);
    // The clip outlives the system it was prepared for, the reverse of the case above.
    audio.reset(); // closes the device; the clip's mixer copy is freed later
    AudioSystem reopened;
    // Opening succeeds only because reset released the device; a second system alongside the first
    // would be silent.
    ASSERT_TRUE(reopened.HasDevice());
    reopened.PlayOneShot(survivor, 1.0f); // converted again for the new device
    EXPECT_EQ(reopened.PlayingEffects(), 1);
}

} // namespace
