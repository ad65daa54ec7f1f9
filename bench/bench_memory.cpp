// Memory over a long endless run: the built-in player plays the real run scene headless, and every
// ten game minutes a line gives the resident set and what the world holds (objects, pooled copies
// made so far, Box2D bodies, the gem field, unopened chests) and the heap in use, so that whatever keeps
// growing shows which of them it is. bench/rss-over-run measures the game binary itself from outside.
//
// Run by hand: build-test/bench/bench_memory [minutes [seed [hero [map]]]] (default 180 7 0 2).
#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "app/autoplay/AutoPlayer.h"
#include "content/Boot.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Platform.h"
#include "game/pickups/GemField.h"

namespace {

long ResidentKb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    return 0;
}

int Arg(int argc, char** argv, int i, int fallback) {
    return argc > i ? std::atoi(argv[i]) : fallback;
}

} // namespace

int main(int argc, char** argv) {
    const int minutes = Arg(argc, argv, 1, 180);
    engine::PlatformConfig config;
    config.headless = true;
    config.seed = static_cast<uint64_t>(Arg(argc, argv, 2, 7));
    engine::log::SetQuiet(true);
    engine::Platform platform(config);
    content::BootOptions boot;
    boot.hero = Arg(argc, argv, 3, 0);
    boot.map = Arg(argc, argv, 4, 2);
    boot.addPlayer = app::AttachAutoPlayer;
    content::RegisterContent(platform, boot);
    platform.Open();
    content::StartGame(platform, boot);
    engine::World& world = platform.world();
    int nextReport = 10;
    long atTen = 0, last = 0;
    platform.Run([&] {
        const double t = world.time().time / 60.0;
        if (t >= nextReport) {
            last = ResidentKb();
            if (nextReport == 10) atTen = last;
            // Heap in use against the resident set: held memory grows both, fragmentation only the second.
            const double heapMb = double(mallinfo2().uordblks) / (1024.0 * 1024.0);
            const game::GemField* gems = world.Service<game::GemField>();
            size_t chests = 0;
            world.Tags().ForEach("Chest", [&](engine::Entity*) { ++chests; });
            std::printf(
                "minute %d: rss %.1f MB, heap in use %.1f MB, objects %zu, pooled copies made %zu, box2d "
                "bodies %d, gems awake %zu resting %zu folded %zu, chests lying %zu\n",
                nextReport, last / 1024.0, heapMb, world.ObjectCount(), world.pool().CreatedCount(),
                platform.physics().BodyCount(), gems ? gems->AwakeCount() : 0,
                gems ? gems->RestingCount() : 0, gems ? gems->FoldedCount() : 0, chests);
            std::fflush(stdout);
            nextReport += 10;
        }
        return t >= minutes;
    });
    if (atTen > 0)
        std::printf("rss from minute 10 to the end: %+.1f %%\n",
                    100.0 * double(last - atTen) / double(atTen));
    return 0;
}
