#pragma once
// Watches a session's runs from outside, after every frame: one trace row per minute of game time
// and one at each fall, and a tally per attempt (a restart begins a new attempt), so that a long
// headless session can be judged as a whole and not only by its last attempt.
#include <functional>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {
class World;
}

namespace game {
class GameManager;
class SpawnDirector;
} // namespace game

namespace content {

struct RunRecorderDef {
    float nearRadius = 20.0f;   ///< world units: enemies this close to the hero count as near
    int thinCrowd = 15;         ///< fewer near enemies than this is a thin crowd
    double thinAfter = 120.0;   ///< attempt seconds before which a thin crowd is expected
    double sampleSeconds = 0.5; ///< game seconds between two looks at the crowd
};

/// One line of the trace (see TraceHeader for the columns and their units).
struct TraceRow {
    double time_s = 0; ///< game seconds of the session (continues across restarts)
    int living = 0;
    int near_hero = 0;
    int kills = 0;
    int level = 0;
    float hero_health = 0;
    int gems = 0;
    int bosses = 0;
    float burst_interval = 0;
    double frame_ms = 0; ///< mean CPU time of the frames since the last minute row
    int gold = 0;        ///< gold the current attempt has picked up so far
    int loot = 0;        ///< chests and gold lying unopened or uncollected
    bool fall = false;   ///< written because the hero fell, not because a minute passed
};

/// What one attempt (one life of the run scene) brought, as last seen.
struct AttemptTally {
    double startedAt = 0; ///< session game seconds when it began
    double seconds = 0;   ///< its own run clock
    int kills = 0;
    int level = 1;
    int goldEarned = 0;
    int spawned = 0;
    int peakLiving = 0;
    int bossesMet = 0;
    std::vector<double> fallTimes; ///< session game seconds of each fall
    double completedAt = -1;       ///< its own run clock when the final boss fell; -1: not yet
};

class RunRecorder {
  public:
    explicit RunRecorder(RunRecorderDef def = {}) : m_def(def) {}
    /// Receives every row as it is made.
    std::function<void(const TraceRow&)> onRow;

    /// Call after every frame. `frames` and `frameSeconds` are the session's totals so far.
    void Observe(engine::World& world, long long frames, double frameSeconds);
    /// The loss panel opened (RunPanelWatch): a fall row now, with the frame cost of the minute so far.
    void NoteFall(engine::World& world);
    /// The run-complete panel opened.
    void NoteComplete(engine::World& world);

    /// Every attempt so far, the running one last; empty before the first run scene.
    const std::vector<AttemptTally>& Attempts() const { return m_attempts; }
    /// The whole session: sums over the attempts (level and peak are the highest).
    AttemptTally Totals() const;
    /// Longest game-time stretch, seconds, with a thin crowd after `thinAfter` of an attempt.
    double LongestThinStretch() const { return m_longestThin; }
    const RunRecorderDef& Def() const { return m_def; }

  private:
    /// The running attempt, begun anew when the run manager changed; null without a run.
    AttemptTally* Current(engine::World& world);
    /// The shown map's spawn director, looked up again only once the one found last is gone or idle:
    /// the lookup walks the scene's roots, too much for every frame.
    const game::SpawnDirector* Director(engine::World& world);
    TraceRow Sample(engine::World& world, double now, long long frames, double frameSeconds) const;
    void Emit(TraceRow row);
    void WatchCrowd(engine::World& world, double now, double attemptClock);

    RunRecorderDef m_def;
    std::vector<AttemptTally> m_attempts;
    engine::Ref<game::GameManager> m_gm;
    engine::Ref<game::SpawnDirector> m_director;
    int m_goldAtStart = 0;
    long long m_frames = 0; ///< the totals of the last Observe
    double m_frameSeconds = 0;
    double m_nextMinute = 60;
    long long m_minuteFrames = 0;
    double m_minuteSeconds = 0;
    double m_nextSample = 0;
    double m_thinSince = -1;
    double m_longestThin = 0;
};

} // namespace content
