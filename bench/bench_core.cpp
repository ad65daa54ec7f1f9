// Core runtime costs: tag queries, frame calls, hierarchy copies, pool round trips and repeating calls.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>

#include "engine/core/World.h"

#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

using namespace engine;

namespace {
// Counts heap allocations so the tag query can show it allocates nothing.
size_t g_allocations = 0;
} // namespace

// Replaces the global allocator for the whole program, so allocations made inside the engine and
// by standard containers count too. A size of 0 asks malloc for one byte, because malloc(0) may
// return null and null here must mean real failure, which throws.
void* operator new(size_t n) {
    ++g_allocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
// Memory comes from malloc above, so both delete forms must hand it back to free.
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, size_t) noexcept {
    std::free(p);
}

namespace {

struct TrivialA : Behaviour<TrivialA> {
    int n = 0;
    void Update() override { ++n; }
};
struct TrivialB : Behaviour<TrivialB> {
    float f = 0;
    void Update() override { f += 1.0f; }
};
// The link gives each copied component a reference to carry, besides plain numbers.
struct Payload : Behaviour<Payload> {
    int a = 1;
    float b = 2;
    Ref<Entity> link;
};

void BM_FindAllWithTag(benchmark::State& state) {
    World world;
    for (int i = 0; i < 10000; ++i)
        world.CreateObject("e")->SetTag("Enemy");
    std::vector<Entity*> out;
    // Room for every match up front, so the vector itself need not grow inside the measured loop.
    out.reserve(10000);
    // Read after set-up, so creating the 10,000 objects does not count against the query.
    size_t before = g_allocations;
    for (auto _ : state) {
        world.FindAllByTag("Enemy", out);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["allocs_per_query"] =
        static_cast<double>(g_allocations - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FindAllWithTag);

void BM_FrameTwoComponents(benchmark::State& state) {
    World world;
    const int objects = 10000;
    for (int i = 0; i < objects; ++i) {
        Entity* go = world.CreateObject("o");
        go->Add<TrivialA>();
        go->Add<TrivialB>();
    }
    // One frame before the timed loop keeps first-frame work out of the result.
    world.Tick(1.0f / 60);
    for (auto _ : state)
        world.Tick(1.0f / 60);
    // Seconds per component call, shown with an SI prefix (n = nanoseconds).
    state.counters["per_component_call"] = benchmark::Counter(
        objects * 2.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameTwoComponents)->Unit(benchmark::kMillisecond);

// A crowd's checks: every object keeps two repeating calls going, as pooled enemies do while they
// wait inactive, at intervals that spread their deadlines over the frames.
struct Ticker : Behaviour<Ticker> {
    int calls = 0;
    void Start() override {
        // The last argument runs from 0.1 to 0.1399 s with the handle index, about 6 to 8.4 frames
        // of 1/60 s, so the deadlines do not all fall in one frame.
        Every([this] { ++calls; }, 0.0f, 0.1f + 0.0001f * static_cast<float>(Handle().index % 400));
        Every([this] { ++calls; }, 0.05f, 0.5f);
    }
};

void BM_RepeatingCalls(benchmark::State& state) {
    World world;
    const int objects = static_cast<int>(state.range(0));
    for (int i = 0; i < objects; ++i)
        world.CreateObject("o")->Add<Ticker>();
    world.Tick(1.0f / 60);
    for (auto _ : state)
        world.Tick(1.0f / 60);
}
BENCHMARK(BM_RepeatingCalls)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

// Builds 20 entities as a binary tree: entity i hangs under (i - 1) / 2, so 1 and 2 sit under the
// root and 19 under 9, five levels deep. Two components each make the 40.
Entity* BuildTemplate(World& world) {
    Entity* root = world.CreateTemplate("Big");
    std::vector<Entity*> all{root};
    for (int i = 1; i < 20; ++i)
        all.push_back(world.CreateObject("child", all[(i - 1) / 2]));
    for (Entity* go : all) {
        go->Add<Payload>()->link = root;
        go->Add<TrivialA>();
    }
    return root;
}

void BM_CopyTemplate20x40(benchmark::State& state) {
    World world;
    Entity* tmpl = BuildTemplate(world);
    for (auto _ : state) {
        Entity* copy = world.Clone(tmpl);
        benchmark::DoNotOptimize(copy);
        // Only Clone is timed. The copy is ticked, destroyed and ticked again with the clock
        // stopped, before the next one is made.
        state.PauseTiming();
        world.Tick(0);
        world.Destroy(copy);
        world.Tick(0);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CopyTemplate20x40)->Unit(benchmark::kMicrosecond);

void BM_PoolTakeReturn(benchmark::State& state) {
    World world;
    Entity* tmpl = world.CreateTemplate("Bullet");
    tmpl->Add<Payload>();
    tmpl->Add<TrivialA>();
    // One round trip before timing, so the loop measures reuse and not the making of the first
    // copy.
    world.pool().Return(world.pool().Take(tmpl, {}));
    for (auto _ : state) {
        Entity* go = world.pool().Take(tmpl, {1, 2, 0}, Quat::Identity());
        world.pool().Return(go);
    }
}
BENCHMARK(BM_PoolTakeReturn)->Unit(benchmark::kNanosecond);

} // namespace
