/*
 * Checks the path from text to sound: note names become MIDI numbers, pattern strings become timed
 * notes, and whole songs become sample buffers. The parser tests compare exact values, while the
 * song tests listen for sound or silence in windows whose places follow from the tempo. Looped
 * songs must have an exact length, so several tests look at what happens to sound that runs past
 * the end.
 */
#include "engine/audio/Tracker.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::SampleBuffer;
using engine::SongDef;
using engine::Synth;
using engine::TrackDef;
using engine::Tracker;
using engine::Waveform;

namespace {

constexpr int kRate = Synth::kSampleRate;

struct NoteCase {
    const char* token;
    int midi;
};

class TrackerNoteTable : public ::testing::TestWithParam<NoteCase> {};

TEST_P(TrackerNoteTable, ParsesNoteNames) {
    EXPECT_EQ(Tracker::ParseNote(GetParam().token), GetParam().midi);
}

// The number is 12 * (octave + 1) plus the semitone, so A4 is 60 + 9 = 69. Cb4 steps down across
// the octave to 59. C10 would be 132, above the MIDI limit of 127, and gives -1 like the malformed
// names.
INSTANTIATE_TEST_SUITE_P(Names, TrackerNoteTable,
                         ::testing::Values(NoteCase{"A4", 69}, NoteCase{"C4", 60}, NoteCase{"C#4", 61},
                                           NoteCase{"Db4", 61}, NoteCase{"Bb2", 46}, NoteCase{"B3", 59},
                                           NoteCase{"Cb4", 59}, NoteCase{"C-1", 0}, NoteCase{"G9", 127},
                                           NoteCase{"C10", -1}, NoteCase{"H4", -1}, NoteCase{"C", -1},
                                           NoteCase{"4", -1}, NoteCase{"Cx4", -1}, NoteCase{"c4", -1},
                                           NoteCase{"C#", -1}));

TEST(TrackerPattern, HoldsRestsHitsAndBarLines) {
    int steps = 0;
    // The bars split steps 0-3, 4-7 and 8-11. C4 is held through step 2, E4 is cut at once by the
    // x on step 5, X on step 6 is held for one more, and G4 falls on step 11.
    const auto notes = Tracker::ParsePattern("C4 - - . | E4 x X - | . - Q9 G4", &steps);
    EXPECT_EQ(steps, 12) << "bar lines take no step; an unknown token is a rest";
    ASSERT_EQ(notes.size(), 5u);
    EXPECT_EQ(notes[0].step, 0);
    EXPECT_EQ(notes[0].length, 3);
    EXPECT_EQ(notes[0].midi, 60.0f);
    EXPECT_EQ(notes[1].step, 4);
    EXPECT_EQ(notes[1].length, 1);
    // Hits have no pitch of their own and carry a negative midi value.
    EXPECT_LT(notes[2].midi, 0.0f);
    EXPECT_LT(notes[2].velocity, notes[3].velocity) << "x is softer than X";
    EXPECT_EQ(notes[3].length, 2);
    EXPECT_EQ(notes[4].step, 11);
    EXPECT_EQ(notes[4].midi, 67.0f) << "a hold after a rest does not revive the old note";
}

// The lead has 16 steps and the drums 8, so the longer pattern sets the song length and the drums
// play twice. The drum's sustain of 0 lets each hit die out by itself.
SongDef TwoVoiceSong() {
    SongDef song;
    song.bpm = 150.0f;
    TrackDef lead;
    lead.instrument.wave = Waveform::Square;
    lead.instrument.env = {0.005f, 0.05f, 0.6f, 0.1f};
    lead.pattern = "C5 - E5 - G5 - . . C6 - - - . . . .";
    TrackDef drums;
    drums.instrument.wave = Waveform::Noise;
    drums.instrument.freq = 0.0f;
    drums.instrument.env = {0.001f, 0.04f, 0.0f, 0.02f};
    drums.pattern = "X . . . x . . .";
    song.tracks = {lead, drums};
    return song;
}

TEST(TrackerSong, LoopHasExactLengthPeakAndIsDeterministic) {
    const SongDef song = TwoVoiceSong();
    EXPECT_EQ(Tracker::SongSteps(song), 16);
    // At 150 bpm a beat lasts 0.4 s, and four steps make a beat.
    EXPECT_DOUBLE_EQ(Tracker::StepSeconds(song), 0.1);
    const SampleBuffer a = Tracker::Render(song);
    ASSERT_EQ(a.size(), std::size_t(std::lround(16 * 0.1 * kRate)));
    // Rendering brings the mix to a peak of -3 dB, however loud the tracks add up.
    EXPECT_NEAR(Synth::Peak(a), 0.7079f, 1e-3f);
    EXPECT_EQ(a, Tracker::Render(song));
}

TEST(TrackerSong, ShortPatternsRepeatToTheSongLength) {
    SongDef song = TwoVoiceSong();
    // Sixteen rests silence the lead but keep the song at 16 steps, so only the drums are heard.
    song.tracks[0].pattern = ". . . . . . . . . . . . . . . .";
    const SampleBuffer s = Tracker::Render(song);
    // Drum hits at steps 0, 4, 8, 12 (0.4 s apart); silence between them.
    const std::span<const float> view(s);
    for (int hit = 0; hit < 4; ++hit) {
        const std::size_t at = std::size_t(hit * 0.4 * kRate);
        EXPECT_GT(Synth::Peak(view.subspan(at, kRate / 50)), 0.05f) << hit;
        EXPECT_EQ(Synth::Peak(view.subspan(at + std::size_t(0.2 * kRate), kRate / 10)), 0.0f) << hit;
    }
}

TEST(TrackerSong, TailOfTheLastNoteWrapsToTheStartOfALoop) {
    SongDef song;
    // A step lasts 0.125 s, so A4 on the last of 8 steps ends right at the 1 s loop point and its
    // 0.4 s release spills over to the start.
    song.bpm = 120.0f;
    TrackDef pad;
    pad.instrument.wave = Waveform::Triangle;
    pad.instrument.env = {0.005f, 0.0f, 1.0f, 0.4f};
    pad.pattern = ". . . . . . . A4";
    song.tracks = {pad};
    const SampleBuffer looped = Tracker::Render(song);
    EXPECT_GT(Synth::Peak(std::span<const float>(looped).first(kRate / 10)), 0.05f);

    song.loop = false;
    const SampleBuffer once = Tracker::Render(song);
    EXPECT_EQ(Synth::Peak(std::span<const float>(once).first(kRate / 10)), 0.0f);
    EXPECT_GT(once.size(), looped.size()) << "a one-shot song keeps its tail at the end";
}

TEST(TrackerSong, EmptySongRendersNothing) {
    EXPECT_TRUE(Tracker::Render(SongDef{}).empty());
}

} // namespace
