/*
 * Builds one tally per run manager and emits trace rows through onRow. Observe drives it each
 * frame: Current finds or begins the attempt, the live counters are copied into its tally, and due
 * minute rows and the crowd check follow. NoteFall and NoteComplete arrive between those calls and
 * use the frame totals the last Observe stored. Two clocks are in play: the world's time runs
 * through the session, while the manager's time belongs to one attempt.
 */
#include "content/runlog/RunRecorder.h"

#include <algorithm>

#include "content/spawning/SpawnDirectors.h"
#include "engine/core/World.h"
#include "engine/storage/Preferences.h"
#include "game/enemies/Enemy.h"
#include "game/hero/Warrior.h"
#include "game/pickups/Item_Gold.h"
#include "game/progression/LevelSystem.h"
#include "game/run/GameManager.h"
#include "game/spawning/SpawnDirector.h"

namespace content {

namespace {
int CountNear(engine::World& world, engine::Vec2 at, float radius) {
    int near = 0;
    world.Tags().ForEach("Enemy", [&](engine::Entity* e) {
        if ((e->transform.Position().xy() - at).Length() < radius) ++near;
    });
    return near;
}
} // namespace

void RunRecorder::Observe(engine::World& world, long long frames, double frameSeconds) {
    m_frames = frames;
    m_frameSeconds = frameSeconds;
    const double now = world.time().time;
    game::GameManager* gm = game::GameManager::gm.Get();
    // Current is more than a test: it begins a new attempt when the manager changed, so back()
    // below is the running one.
    if (!gm || !Current(world)) return;
    AttemptTally& a = m_attempts.back();
    a.seconds = gm->time;
    a.kills = gm->enemyDie;
    a.goldEarned = gm->gold - m_goldAtStart;
    if (engine::Entity* hero = world.FindByTag("Player"))
        if (const auto* levels = hero->Get<game::LevelSystem>()) a.level = levels->level;
    if (const game::SpawnDirector* d = Director(world)) {
        a.spawned = d->tally.regular + d->tally.ranged + d->tally.special;
        a.peakLiving = d->tally.peakLiving;
        a.bossesMet = d->tally.bossesMet;
    }

    // A loop, because one long frame can cross several minutes. With m_nextMinute at 60 and now at
    // 185 it emits rows stamped 60, 120 and 180; the first takes the whole frame cost and the
    // others show 0, since no frames are left to average.
    while (now >= m_nextMinute) {
        Emit(Sample(world, m_nextMinute, frames, frameSeconds));
        m_nextMinute += 60;
        m_minuteFrames = frames;
        m_minuteSeconds = frameSeconds;
    }
    WatchCrowd(world, now, gm->time);
}

const game::SpawnDirector* RunRecorder::Director(engine::World& world) {
    const game::SpawnDirector* d = m_director.Get();
    // An inactive director is refused even if it still exists, so a cached one from a map no
    // longer shown is not read.
    if (d && d->entity().IsActiveInTree()) return d;
    game::SpawnDirector* found = FindSpawnDirector(world);
    m_director = found;
    return found;
}

void RunRecorder::NoteFall(engine::World& world) {
    AttemptTally* a = Current(world);
    if (!a) return;
    const double now = world.time().time;
    a->fallTimes.push_back(now);
    // Kills, level and gold come from the last Observe, while health and the enemy counts are read
    // now. The minute marks stay put, so the next minute row still averages its whole minute.
    TraceRow row = Sample(world, now, m_frames, m_frameSeconds);
    row.fall = true;
    Emit(row);
}

void RunRecorder::NoteComplete(engine::World& world) {
    AttemptTally* a = Current(world);
    // Only the first completion of an attempt counts. A non-null result from Current also means
    // that gm is set.
    if (a && a->completedAt < 0) a->completedAt = game::GameManager::gm->time;
}

// The preferences hold the gold a new run manager starts from, before its first frame reads them.
AttemptTally* RunRecorder::Current(engine::World& world) {
    game::GameManager* gm = game::GameManager::gm.Get();
    if (!gm) return nullptr;
    if (m_gm.Get() != gm) {
        m_gm = gm;
        const auto* prefs = world.Service<engine::Preferences>();
        m_goldAtStart = prefs ? prefs->GetInt("Gold") : gm->gold;
        // Ends any open thin stretch, so that one cannot span a restart.
        m_thinSince = -1;
        AttemptTally a;
        a.startedAt = world.time().time;
        m_attempts.push_back(a);
    }
    // Points into the vector, so it is valid only until the next attempt is appended; use it at
    // once and don't store it.
    return &m_attempts.back();
}

// Needs at least one attempt, as it reads back() unchecked; both callers go through Current first.
// Without a hero, health and the near count stay 0.
TraceRow RunRecorder::Sample(engine::World& world, double now, long long frames, double frameSeconds) const {
    TraceRow row;
    row.time_s = now;
    const AttemptTally& a = m_attempts.back();
    row.kills = a.kills;
    row.level = a.level;
    row.gold = a.goldEarned;
    if (engine::Entity* hero = world.FindByTag("Player")) {
        if (const auto* w = hero->Get<game::Warrior>()) row.hero_health = w->curHealth;
        row.near_hero = CountNear(world, hero->transform.Position().xy(), m_def.nearRadius);
    }
    world.Tags().ForEach("Enemy", [&](engine::Entity* e) {
        ++row.living;
        if (const auto* enemy = e->Get<game::Enemy>(); enemy && enemy->isBoss) ++row.bosses;
    });
    world.Tags().ForEach("EXP", [&](engine::Entity*) { ++row.gems; });
    world.Tags().ForEach("Chest", [&](engine::Entity*) { ++row.loot; });
    world.Tags().ForEach("Item",
                         [&](engine::Entity* e) { row.loot += e->Get<game::Item_Gold>() != nullptr; });
    // Looks the director up afresh because this method is const and Director updates the cached
    // reference.
    if (const game::SpawnDirector* d = FindSpawnDirector(world)) row.burst_interval = d->StartTimeSpawn;
    const long long n = frames - m_minuteFrames;
    row.frame_ms = n > 0 ? (frameSeconds - m_minuteSeconds) * 1000.0 / static_cast<double>(n) : 0.0;
    return row;
}

void RunRecorder::Emit(TraceRow row) {
    if (onRow) onRow(row);
}

// A crowd counts as thin only once the attempt is past its opening; every look that finds it thin
// extends the stretch begun at the first such look.
void RunRecorder::WatchCrowd(engine::World& world, double now, double attemptClock) {
    if (now < m_nextSample) return;
    m_nextSample = now + m_def.sampleSeconds;
    if (attemptClock < m_def.thinAfter) return;
    engine::Entity* hero = world.FindByTag("Player");
    if (!hero) return;
    if (CountNear(world, hero->transform.Position().xy(), m_def.nearRadius) >= m_def.thinCrowd) {
        m_thinSince = -1;
        return;
    }
    // The first thin look only marks the start and adds no length: thin looks at 130.0, 130.5 and
    // 131.0 give a stretch of 1.0 s.
    if (m_thinSince < 0) m_thinSince = now;
    m_longestThin = std::max(m_longestThin, now - m_thinSince);
}

AttemptTally RunRecorder::Totals() const {
    AttemptTally t;
    // The default level is 1; starting from 0 lets the result come from the attempts alone.
    t.level = 0;
    for (const AttemptTally& a : m_attempts) {
        t.seconds += a.seconds;
        t.kills += a.kills;
        t.level = std::max(t.level, a.level);
        t.goldEarned += a.goldEarned;
        t.spawned += a.spawned;
        t.peakLiving = std::max(t.peakLiving, a.peakLiving);
        t.bossesMet += a.bossesMet;
        t.fallTimes.insert(t.fallTimes.end(), a.fallTimes.begin(), a.fallTimes.end());
        // Keeps the completion time of the earliest attempt that has one, as attempts are stored
        // in order.
        if (t.completedAt < 0) t.completedAt = a.completedAt;
    }
    return t;
}

} // namespace content
