/*
 * Watches the run clock after each frame and closes one entry per whole minute passed. AfterFrame
 * logs new bosses first, then appends snapshots, and Snapshot derives a minute's kills from the
 * last closed entry, so entries must be appended in order.
 */
#include "game/results/RunRecord.h"

#include "game/progression/LevelSystem.h"
#include "game/run/GameManager.h"
#include "game/spawning/SpawnDirector.h"

namespace game {

float RunRecord::Clock() const {
    const GameManager* g = gm.Get();
    return g ? g->time : 0.0f;
}

RunMinute RunRecord::Snapshot(int32_t minute) const {
    RunMinute m;
    m.minute = minute;
    if (const GameManager* g = gm.Get()) {
        m.totalKills = g->enemyDie;
        m.gold = g->gold;
    }
    if (const LevelSystem* l = levels.Get()) m.level = l->level;
    if (const SpawnDirector* d = director.Get()) m.bosses = d->tally.bossesMet;
    // Totals of 40 and then 65 give the second minute 25 kills.
    const int32_t before = m_minutes.empty() ? 0 : m_minutes.back().totalKills;
    m.kills = m.totalKills - before;
    return m;
}

RunMinute RunRecord::Current() const {
    return Snapshot(static_cast<int32_t>(m_minutes.size()) + 1);
}

void RunRecord::AfterFrame() {
    // Bosses first noticed in the same frame share this one reading.
    const float clock = Clock();
    if (const SpawnDirector* d = director.Get())
        for (; m_bossesSeen < d->tally.bossesMet; ++m_bossesSeen)
            m_bossMoments.push_back(clock);
    // A long frame may pass several minutes: the later ones close with no kills of their own.
    while (clock >= 60.0f * static_cast<float>(m_minutes.size() + 1))
        m_minutes.push_back(Snapshot(static_cast<int32_t>(m_minutes.size()) + 1));
}

} // namespace game
