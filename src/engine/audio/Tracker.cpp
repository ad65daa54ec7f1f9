/*
 * Turns text patterns into notes and mixes them as synthesised tones into one sample buffer.
 * Render sizes the buffer once from StepSeconds and SongSteps, then parses each track's pattern
 * again and repeats it until the song's steps are filled. Positions stay in whole steps until a
 * note is placed, so rounding errors do not add up over a long song. The functions keep no state
 * between calls.
 */
#include "engine/audio/Tracker.h"

#include <SDL_log.h>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace engine {

namespace {

constexpr float kSoftHit = 0.65f;

// The tokens are views into `text`, so they are valid only as long as its characters are. Trailing
// whitespace yields no empty token.
std::vector<std::string_view> Tokens(std::string_view text) {
    std::vector<std::string_view> tokens;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
            ++i;
        const std::size_t start = i;
        while (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i])))
            ++i;
        if (i > start) tokens.push_back(text.substr(start, i - start));
    }
    return tokens;
}

} // namespace

int Tracker::ParseNote(std::string_view token) {
    // Semitones above the C of the same octave. A and B come out highest because octave numbers
    // change at C.
    static constexpr int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    if (token.size() < 2 || token[0] < 'A' || token[0] > 'G') return -1;
    int semitone = kSemitone[token[0] - 'A'];
    std::size_t i = 1;
    // Reading index 1 is covered by the size check above. An accidental may leave the octave:
    // "Cb4" gives 60 - 1 = 59, and "B#4" gives 60 + 12 = 72, the same as "C5".
    if (token[i] == '#') {
        ++semitone;
        ++i;
    } else if (token[i] == 'b') {
        --semitone;
        ++i;
    }
    bool negative = false;
    if (i < token.size() && token[i] == '-') {
        negative = true;
        ++i;
    }
    if (i >= token.size()) return -1;
    int octave = 0;
    for (; i < token.size(); ++i) {
        if (token[i] < '0' || token[i] > '9') return -1;
        octave = octave * 10 + (token[i] - '0');
        // Stops long digit strings before they overflow. Octave 10 passes here, but "C10" gives
        // 132 and fails the range test below.
        if (octave > 10) return -1;
    }
    if (negative) octave = -octave;
    const int midi = (octave + 1) * 12 + semitone;
    return midi >= 0 && midi <= 127 ? midi : -1;
}

std::vector<Tracker::Note> Tracker::ParsePattern(std::string_view pattern, int* stepCount) {
    std::vector<Note> notes;
    int step = 0;
    bool holding = false; // whether "-" may extend the last note
    for (std::string_view token : Tokens(pattern)) {
        if (token == "|") continue;
        if (token == "-") {
            // `holding` is true only after a note was pushed, so back() exists. After a rest the
            // token still takes a step, but a silent one: "C4 - . -" is one note of length 2 in 4
            // steps.
            if (holding) ++notes.back().length;
        } else if (token == ".") {
            holding = false;
        } else if (token == "x" || token == "X") {
            notes.push_back({step, 1, -1.0f, token == "X" ? 1.0f : kSoftHit});
            holding = true;
        } else if (const int midi = ParseNote(token); midi >= 0) {
            notes.push_back({step, 1, float(midi), 1.0f});
            holding = true;
        } else {
            SDL_Log("Tracker: unknown pattern token '%.*s', played as a rest", int(token.size()),
                    token.data());
            holding = false;
        }
        ++step;
    }
    if (stepCount) *stepCount = step;
    return notes;
}

double Tracker::StepSeconds(const SongDef& song) {
    // A tempo of zero or less falls back to 120, and the step count is at least 1, so neither
    // division is by zero. 120 bpm with 4 steps per beat gives 60 / 120 / 4 = 0.125 s.
    const double bpm = song.bpm > 0.0f ? song.bpm : 120.0;
    return 60.0 / bpm / std::max(1, song.stepsPerBeat);
}

int Tracker::SongSteps(const SongDef& song) {
    int steps = 0;
    for (const TrackDef& track : song.tracks) {
        int count = 0;
        ParsePattern(track.pattern, &count);
        steps = std::max(steps, count);
    }
    return steps;
}

SampleBuffer Tracker::Render(const SongDef& song, int sampleRate) {
    const double stepSeconds = StepSeconds(song);
    const int songSteps = SongSteps(song);
    SampleBuffer out(static_cast<std::size_t>(std::lround(songSteps * stepSeconds * sampleRate)), 0.0f);
    if (out.empty()) return out;

    for (const TrackDef& track : song.tracks) {
        int trackSteps = 0;
        const std::vector<Note> notes = ParsePattern(track.pattern, &trackSteps);
        // With no steps, repeat * trackSteps would stay 0 and the repeat loop would never end.
        if (trackSteps == 0) continue;
        const ToneDef& instrument = track.instrument;
        // Kept as a ratio so that every pitch slides by the same interval: 440 to 220 gives 0.5,
        // so a note at 880 ends at 440. Zero leaves freqEnd at 0, meaning no slide.
        const float slide =
            instrument.freqEnd > 0.0f && instrument.freq > 0.0f ? instrument.freqEnd / instrument.freq : 0.0f;
        std::uint32_t noteIndex = 0;
        for (int repeat = 0; repeat * trackSteps < songSteps; ++repeat) {
            for (const Note& note : notes) {
                const int start = repeat * trackSteps + note.step;
                // Notes are in rising step order, so the first one past the end finishes the
                // repeat. A 6-step pattern in a 16-step song starts its third pass at step 12 and
                // loses its notes from step 4 on.
                if (start >= songSteps) break;
                ToneDef tone = instrument;
                tone.freq = note.midi < 0.0f ? instrument.freq
                                             : Synth::NoteFrequency(note.midi + float(track.transpose));
                tone.freqEnd = tone.freq * slide;
                tone.duration = float(note.length * stepSeconds) + std::max(instrument.env.release, 0.0f);
                tone.volume = instrument.volume * note.velocity;
                // The index runs on across repeats, so the same pattern note gets a new seed on
                // each pass.
                tone.seed = instrument.seed + 7919u * ++noteIndex;
                const auto offset = static_cast<std::size_t>(std::lround(start * stepSeconds * sampleRate));
                Synth::MixInto(out, Synth::Tone(tone, sampleRate), offset, track.gain, song.loop);
            }
        }
    }
    if (song.limitDb > 0.0f) Synth::SoftLimit(out, song.limitDb);
    if (song.normalize) Synth::Normalize(out, song.peakDb);
    return out;
}

} // namespace engine
