// The spawn directors' own cost and the whole game under their pressure.
//
// BM_CheckEnemy/N: the 0.1 s count of N living enemies from the per-tag index.
// BM_BurstFromPool/N: one 12-enemy burst of the real jungle slime taken from a pool that has copies
// waiting (the steady state), with N enemies alive; the copies go back after each round.
// BM_HeadlessRun/map: a headless 30-game-minute run of the real game with autoplay, the real
// director and its caps forced to 300/150 as after the run-complete continue, on one core.
// Counters: speedup = game seconds per second of this thread's CPU time (target: at least 50; the
// wall-clock ratio is wall_speedup, lower on a busy machine), frame_p50_ms and frame_p99_ms = the
// frame cost percentiles in CPU time, peak_living, bosses; the costliest component types go to
// stderr.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <cxxabi.h>
#include <filesystem>
#include <string>
#include <vector>

#include "app/autoplay/AutoPlayer.h"
#include "content/Boot.h"
#include "content/PhysicsSetup.h"
#include "content/enemies/EnemyTemplates.h"
#include "content/spawning/SpawnDirectors.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Platform.h"
#include "game/spawning/Spawn_Map_Forest.h"

using namespace engine;

namespace {

constexpr int kBurst = 12;

// A director that never starts its schedule: the benchmarks call its parts by hand.
class BenchDirector : public Behaviour<BenchDirector, game::SpawnDirector> {
  public:
    void Burst(Entity* tpl, std::vector<Entity*>& out) {
        for (int i = 0; i < kBurst; ++i)
            out.push_back(TakeAt(tpl, {static_cast<float>(i), 20, 0}));
    }
};

struct Crowd {
    PhysicsWorld physics;
    World world;
    BenchDirector* director = nullptr;
    Entity* slime = nullptr;

    explicit Crowd(int living) {
        content::SetUpPhysicsLayers(physics.Layers());
        world.AddSystem(&physics);
        world.SetService(&physics);
        content::BuildEnemyTemplates(world, nullptr);
        slime = content::JungleRoster(world).mobs.front();
        Entity* holder = world.CreateObject("Director");
        holder->Activate(false); // no frame calls of its own
        director = holder->Add<BenchDirector>();
        for (int i = 0; i < living; ++i)
            world.pool().Take(slime, {static_cast<float>(i % 40), static_cast<float>(i / 40), 0},
                              Quat::Identity());
    }
};

void BM_CheckEnemy(benchmark::State& state) {
    Crowd crowd(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        crowd.director->CheckEnemy();
        benchmark::DoNotOptimize(crowd.director->enemyLife.data());
    }
    state.counters["living"] = static_cast<double>(crowd.director->enemyLife.size());
}
BENCHMARK(BM_CheckEnemy)->Arg(100)->Arg(300)->Arg(600);

void BM_BurstFromPool(benchmark::State& state) {
    Crowd crowd(static_cast<int>(state.range(0)));
    std::vector<Entity*> taken;
    taken.reserve(kBurst);
    crowd.director->Burst(crowd.slime, taken); // the copies a steady run keeps cycling
    for (Entity* go : taken)
        crowd.world.pool().Return(go);
    const size_t made = crowd.world.pool().CreatedCount();
    for (auto _ : state) {
        taken.clear();
        crowd.director->Burst(crowd.slime, taken);
        state.PauseTiming();
        for (Entity* go : taken)
            crowd.world.pool().Return(go);
        state.ResumeTiming();
    }
    state.counters["new_copies"] = static_cast<double>(crowd.world.pool().CreatedCount() - made);
    state.SetItemsProcessed(state.iterations() * kBurst);
}
BENCHMARK(BM_BurstFromPool)->Arg(100)->Arg(300);

double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

void PrintCostliest(const World& world, int map) {
    std::vector<std::pair<double, std::string>> rows;
    for (const auto& [type, entry] : world.Profile()) {
        int status = 0;
        char* pretty = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
        rows.emplace_back(entry.seconds * 1e3, status == 0 && pretty ? pretty : type.name());
        std::free(pretty);
    }
    std::sort(rows.rbegin(), rows.rend());
    std::fprintf(stderr, "map %d, costliest component types (ms over the run):\n", map);
    for (size_t i = 0; i < rows.size() && i < 8; ++i)
        std::fprintf(stderr, "  %-32s %9.1f\n", rows[i].second.c_str(), rows[i].first);
}

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    const size_t i = std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size())));
    std::nth_element(v.begin(), v.begin() + static_cast<long>(i), v.end());
    return v[i];
}

void BM_HeadlessRun(benchmark::State& state) {
    const int map = static_cast<int>(state.range(0));
    constexpr double kMinutes = 30;
    for (auto _ : state) {
        log::SetQuiet(true);
        PlatformConfig config;
        config.headless = true;
        config.seed = 3;
        config.dataDir =
            (std::filesystem::temp_directory_path() / ("hb-bench-spawn-" + std::to_string(map))).string();
        std::filesystem::remove_all(config.dataDir);
        Platform platform(config);
        content::BootOptions boot;
        boot.map = map;
        boot.hero = 0;
        boot.addPlayer = app::AttachAutoPlayer;
        boot.debug = true;
        content::RegisterContent(platform, boot);
        if (!platform.Open()) {
            state.SkipWithError("platform did not open");
            return;
        }
        content::StartGame(platform, boot);
        game::SpawnDirector* d = content::FindSpawnDirector(platform.world());
        if (!d) {
            state.SkipWithError("no spawn director in the run scene");
            return;
        }
        d->MaxEnemyPC = 300;
        d->MaxEnemyMobile = 150;
        d->canDropChestGold = false;

        platform.world().SetProfiling(true);
        std::vector<double> frames;
        frames.reserve(static_cast<size_t>(kMinutes * 60 * 60) + 16);
        using Clock = std::chrono::steady_clock;
        const Clock::time_point begin = Clock::now();
        const double cpuBegin = ThreadCpuMs();
        double last = cpuBegin;
        platform.afterFrame = [&] {
            const double now = ThreadCpuMs();
            frames.push_back(now - last);
            last = now;
        };
        platform.Run([&] { return platform.world().time().time >= kMinutes * 60; });
        const double real = std::chrono::duration<double>(Clock::now() - begin).count();
        const double cpu = (ThreadCpuMs() - cpuBegin) * 1e-3;
        d = content::FindSpawnDirector(platform.world());
        state.counters["speedup"] = platform.world().time().time / cpu;
        state.counters["wall_speedup"] = platform.world().time().time / real;
        state.counters["frame_p50_ms"] = Percentile(frames, 0.5);
        state.counters["frame_p99_ms"] = Percentile(frames, 0.99);
        state.counters["frames"] = static_cast<double>(frames.size());
        state.counters["peak_living"] = d ? d->tally.peakLiving : 0;
        state.counters["bosses"] = d ? d->tally.bossesMet : 0;
        state.counters["spawned"] = d ? d->tally.regular + d->tally.ranged + d->tally.special : 0;
        PrintCostliest(platform.world(), map);
    }
}
BENCHMARK(BM_HeadlessRun)->Arg(1)->Arg(2)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
