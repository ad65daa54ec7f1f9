#pragma once
// The run minute by minute: kills, level, gold and bosses at the end of each minute of the run clock,
// and the moments the bosses came. The results chart draws it; a trace of the run can write it out.
// Lives beside the run manager and reads it, the level system and the map's director.
#include <cstdint>
#include <vector>

#include "engine/core/Entity.h"

namespace game {

class GameManager;
class LevelSystem;
class SpawnDirector;

/// One minute of the run clock.
struct RunMinute {
    int32_t minute = 0;     ///< 1 for the first minute (0:00 to 1:00)
    int32_t kills = 0;      ///< kills during this minute
    int32_t totalKills = 0; ///< kills since the run began, at the minute's end
    int32_t level = 1;      ///< the hero's level at the minute's end
    int32_t gold = 0;       ///< the run's gold at the minute's end
    int32_t bosses = 0;     ///< bosses brought since the run began
};

class RunRecord : public engine::Behaviour<RunRecord> {
  public:
    engine::Ref<GameManager> gm;
    engine::Ref<LevelSystem> levels;
    engine::Ref<SpawnDirector> director;

    /// Every whole minute the run clock has passed, in order.
    const std::vector<RunMinute>& Minutes() const { return m_minutes; }
    /// The minute in progress, as it stands now.
    RunMinute Current() const;
    /// Run-clock seconds at which each boss came, in order.
    const std::vector<float>& BossMoments() const { return m_bossMoments; }
    /// Seconds on the run clock now.
    float Clock() const;

    /// After the run manager's clock has moved on.
    void AfterFrame() override;

  private:
    std::vector<RunMinute> m_minutes;
    std::vector<float> m_bossMoments;
    int32_t m_bossesSeen = 0;
    RunMinute Snapshot(int32_t minute) const;
};

} // namespace game
