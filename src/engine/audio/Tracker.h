#pragma once

#include "engine/audio/Synth.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One voice of a song: an instrument and a pattern of steps.
///
/// Pattern tokens, separated by spaces, one step each: a note name with octave ("C4", "F#3", "Bb2"),
/// "-" holds the previous note one more step, "." is silence, "x" / "X" is a soft / full hit at the
/// instrument's own `freq` (drums). "|" is ignored and only helps reading bars.
/// A pattern shorter than the song repeats until the song ends.
struct TrackDef {
    /// The voice. `duration` is ignored (notes last their steps plus the release); the ratio
    /// freqEnd / freq, when freqEnd is set, is applied to every note as a pitch slide.
    ToneDef instrument;
    std::string pattern;
    float gain = 1.0f;
    int transpose = 0; ///< semitones added to every note name
};

/// A tiny tracker song. Steps are `1 / stepsPerBeat` beats long.
struct SongDef {
    float bpm = 120.0f;
    int stepsPerBeat = 4;
    std::vector<TrackDef> tracks;
    /// A looping song is exactly its steps long; tails that run past the end wrap to the start.
    bool loop = true;
    float peakDb = -3.0f;  ///< the rendered mix is normalised to this peak...
    bool normalize = true; ///< ...unless this is false (to mix the song into something else)
    float limitDb = 0.0f;  ///< when > 0, peaks are pushed this far into Synth::SoftLimit first (louder mix)
};

/// Parses patterns and renders songs into sample buffers. Deterministic.
class Tracker {
  public:
    /// A parsed note: starts at `step`, lasts `length` steps. `midi` < 0 marks a drum hit.
    struct Note {
        int step = 0;
        int length = 1;
        float midi = -1.0f;
        float velocity = 1.0f;
    };

    /// MIDI number of a note name ("A4" = 69, "C4" = 60, "Bb2", "F#3"), or -1 when it is not one.
    static int ParseNote(std::string_view token);
    /// Notes of a pattern; `stepCount` gets the pattern's length in steps.
    /// An unknown token logs a warning and counts as a rest.
    static std::vector<Note> ParsePattern(std::string_view pattern, int* stepCount = nullptr);

    /// Seconds a step lasts.
    static double StepSeconds(const SongDef& song);
    /// Steps in the song: the longest track's pattern.
    static int SongSteps(const SongDef& song);
    /// Renders the whole song, normalised to `song.peakDb` if asked. A looping song has exactly
    /// round(steps * StepSeconds * sampleRate) samples.
    static SampleBuffer Render(const SongDef& song, int sampleRate = Synth::kSampleRate);
};

} // namespace engine
