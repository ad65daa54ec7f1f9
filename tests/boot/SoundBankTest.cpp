/*
 * Checks the built-in sounds by name: effects exist, stay short and leave headroom, the two music
 * loops keep a bounded length, and an unknown name yields an empty clip.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "content/SoundBank.h"

TEST(SoundBankTest, EveryClipExistsIsShortAndNeverClips) {
    content::SoundBank bank;
    const char* effects[] = {"shoot",   "slash",      "hit",         "enemy_die",    "explosion",
                             "hurt",    "pickup_exp", "pickup_gold", "pickup_food",  "pickup_item",
                             "levelup", "card_pick",  "chest_open",  "boss_warning", "click",
                             "lose",    "win"};
    for (const char* name : effects) {
        // Asked before Get, which answers an unknown name with an empty clip instead of failing.
        ASSERT_TRUE(bank.Has(name)) << name;
        const engine::AudioClip& clip = bank.Get(name);
        EXPECT_FALSE(clip.Empty()) << name;
        EXPECT_LT(clip.Seconds(), 3.5f) << name << " is too long for an effect";
        // The largest magnitude may be 24575, since 32767 * 0.75 is 24575.25; int also holds the
        // magnitude of -32768.
        int peak = 0;
        for (int16_t s : clip.Samples())
            peak = std::max(peak, std::abs(static_cast<int>(s)));
        EXPECT_LT(peak, 32767 * 0.75) << name << " peaks above about -2.5 dB";
    }
    for (const char* loop : {"music_menu", "music_run"}) {
        const engine::AudioClip& clip = bank.Get(loop);
        EXPECT_GE(clip.Seconds(), 8.0f) << loop;
        EXPECT_LE(clip.Seconds(), 16.0f) << loop;
    }
    EXPECT_TRUE(bank.Get("no_such_clip").Empty()) << "an unknown name plays silence";
}
