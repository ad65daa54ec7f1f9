// The real run scene on each map with the stand-in spawner and a scripted "reaper" standing in for
// the hero's attacks: it poisons, slows, stuns and marks the crowd, kills it, and keeps hitting
// bodies after they died. Every death must count once, gems must fall, and outside the pool nothing
// may pile up. HB_RUN_MINUTES overrides the length of each run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <unordered_map>
#include <vector>

#include "app/autoplay/AutoPlayer.h"
#include "content/enemies/TestSpawner.h"
#include "engine/core/World.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/Enemy_Effect.h"
#include "game/run/GameManager.h"
#include "support/RealRun.h"

namespace {

using engine::Entity;

double RunMinutes() {
    const char* env = std::getenv("HB_RUN_MINUTES");
    const double m = env ? std::atof(env) : 0.0;
    return m > 0 ? m : 2.0;
}

struct Tally {
    int deaths = 0;   ///< lives seen to end in death
    int lateHits = 0; ///< hits dealt to bodies already dead
    int gemsSeen = 0; ///< most gems lying about at once
    size_t loosePeak = 0;
    size_t looseAtWarmup = 0;
    int enemyPeak = 0;
};

class Reaper {
  public:
    explicit Reaper(engine::World& world) : m_world(world) {}

    void Frame(Tally& t) {
        Watch(t);
        m_timer -= engine::Time::DeltaTime();
        if (m_timer > 0) return;
        m_timer = 0.1f;
        Strike(t);
    }

  private:
    // A life that was seen alive and then shows the "Die" tag is one death.
    void Watch(Tally& t) {
        m_world.FindAllByTag("Enemy", m_found);
        t.enemyPeak = std::max(t.enemyPeak, static_cast<int>(m_found.size()));
        for (Entity* go : m_found)
            m_alive[go] = true;
        m_world.FindAllByTag("Die", m_found);
        for (Entity* go : m_found) {
            auto it = m_alive.find(go);
            if (it == m_alive.end() || !it->second) continue;
            it->second = false;
            ++t.deaths;
        }
        m_world.FindAllByTag("EXP", m_found);
        t.gemsSeen = std::max(t.gemsSeen, static_cast<int>(m_found.size()));
    }

    void Strike(Tally& t) {
        Entity* hero = m_world.FindByTag("Player");
        if (!hero) return;
        const engine::Vec2 at = hero->transform.Position().xy();
        const float minutes = static_cast<float>(m_world.time().time / 60.0);
        const float hit = 12 + 25 * minutes;
        engine::Random& rng = m_world.random();
        m_world.FindAllByTag("Enemy", m_found);
        for (Entity* go : m_found) {
            // Straight-line chasers get stuck behind walls where a wandering hero leaves them: now
            // and then the reaper reaches those too, so the crowd keeps turning over.
            const bool near = (go->transform.Position().xy() - at).Length() <= 7;
            if (!near && rng.Value() > 0.03f) continue;
            auto* e = go->Get<game::Enemy>();
            auto* ef = go->Get<game::Enemy_Effect>();
            if (!e || !ef) continue;
            const float r = rng.Value();
            if (r < 0.1f) {
                ef->TakeEffectPoison(hit * 0.2f, 3, true);
                ef->poisonLimit = 3;
                if (ef->poisonStack < ef->poisonLimit) ++ef->poisonStack;
            } else if (r < 0.15f) {
                ef->TakeEffectSlow(e->speed - 1, 3, true);
            } else if (r < 0.18f) {
                ef->TakeEffectStun(1, 0);
            } else if (r < 0.2f) {
                ef->TakeEffectStatikk();
            }
            e->TakeDamge(hit);
            if (e->isDead) m_dead.push_back(e);
        }
        // An area that keeps its own list hits the fallen too.
        for (auto& fallen : m_dead)
            if (game::Enemy* e = fallen.Get(); e && e->isDead && e->entity().IsSelfActive()) {
                e->TakeDamge(hit);
                ++t.lateHits;
            }
        if (m_dead.size() > 32) m_dead.erase(m_dead.begin(), m_dead.end() - 32);
    }

    engine::World& m_world;
    float m_timer = 0;
    std::vector<Entity*> m_found;
    std::unordered_map<Entity*, bool> m_alive;
    std::vector<engine::Ref<game::Enemy>> m_dead;
};

size_t LooseRoots(const engine::World& world) {
    return static_cast<size_t>(std::count_if(world.Roots().begin(), world.Roots().end(),
                                             [](Entity* go) { return !go->IsPooled(); }));
}

class EnemyRun : public test_support::RealRun, public ::testing::WithParamInterface<int> {};

TEST_P(EnemyRun, KillsCountOnceGemsFallAndNothingPilesUp) {
    const int map = GetParam();
    content::BootOptions boot = test_support::DebugRun(map); // the hero cannot lose
    boot.addPlayer = app::AttachAutoPlayer;
    // The stand-in spawner instead of the map's director: a steady crowd of the regular kinds, no
    // bosses (a boss is gone within its death frame, before any watcher could see it).
    Boot(boot, test_support::RunSetup().Seed(7));
    StopWaves();
    engine::World& world = W();
    engine::Platform& platform = *this->platform;
    ASSERT_NE(content::AddTestSpawner(world, world.FindByTag("Player"), game::GameManager::gm.Get(), map),
              nullptr);
    Tally tally;
    Reaper reaper(world);
    const double seconds = RunMinutes() * 60;
    const double warmup = std::min(60.0, seconds / 3);
    platform.afterFrame = [&] {
        reaper.Frame(tally);
        const size_t loose = LooseRoots(world);
        if (world.time().time < warmup)
            tally.looseAtWarmup = std::max(tally.looseAtWarmup, loose);
        else
            tally.loosePeak = std::max(tally.loosePeak, loose);
    };
    platform.Run([&] { return world.time().time >= seconds; });

    game::GameManager* gm = game::GameManager::gm.Get();
    ASSERT_NE(gm, nullptr);
    std::printf(
        "map %d, %.1f min: kills %d, deaths %d, late hits %d, most gems %d, most enemies %d, loose roots "
        "%zu -> %zu, pool copies %zu\n",
        map, seconds / 60, gm->enemyDie, tally.deaths, tally.lateHits, tally.gemsSeen, tally.enemyPeak,
        tally.looseAtWarmup, tally.loosePeak, world.pool().CreatedCount());
    EXPECT_GT(tally.deaths, 100) << "the reaper keeps the crowd dying";
    EXPECT_GT(tally.lateHits, 0) << "the fallen were hit again";
    EXPECT_EQ(gm->enemyDie, tally.deaths) << "each death counts once, late hits none";
    EXPECT_GT(tally.gemsSeen, 0);
    EXPECT_GT(tally.enemyPeak, 20);
    // Remains, sparks and arrows come and go; they must not accumulate.
    EXPECT_LE(tally.loosePeak, tally.looseAtWarmup + 60) << "objects outside the pool pile up";
}

INSTANTIATE_TEST_SUITE_P(BothMaps, EnemyRun, ::testing::Values(1, 2),
                         [](const auto& info) { return info.param == 1 ? "Dungeon" : "Jungle"; });

} // namespace
