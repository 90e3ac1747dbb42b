// One arena frame of the engine layer against one raw Box2D step of the same world.
//
// The arena is the real scene file with the real weapon templates spawned into it. Each iteration
// times one engine frame (one fixed physics step with its contact delivery, input, every script's
// per-frame hook, due sequences, tweens, deferred destroys and the store commit; nothing is drawn)
// and then, in the same iteration, one step of a bare Box2D copy of the arena's world. The reported
// time is the engine frame; `vs_bare_box2d` divides the summed frame times by the summed bare step
// times of the same run, so both sides see the same machine and caches. Both are timed in CPU time
// of this thread, so other work on the machine (a build, another benchmark) lands in neither.
// `allocs_per_frame` counts heap allocations inside the engine frames only.
#include <benchmark/benchmark.h>

#include <string>

#include "AllocationCounter.h"
#include "ArenaRig.h"
#include "BareWorld.h"
#include "TempSaveFile.h"
#include "ThreadClock.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

namespace {

// After the weapons are spawned into the settled arena: enough for Box2D to build their contacts
// and for every pool and buffer to reach its size.
constexpr int kWarmUpFrames = 100;

void BM_ArenaFrame(benchmark::State& state) {
    const int weapons = static_cast<int>(state.range(0));
    bench::TempSaveFile save("arena-frame");
    bench::ArenaRig arena;
    std::string error;
    if (!arena.load(save.path(), error) || !arena.spawnWeapons(weapons, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    arena.frames(kWarmUpFrames);
    bench::BareWorld bare;
    if (!bare.copyFrom(arena.scene().physics().world(), error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (int i = 0; i < kWarmUpFrames; ++i) bare.step();

    const double gameTimeBefore = plat::Time::time();
    double engineSeconds = 0, bareSeconds = 0;
    uint64_t allocations = 0;
    for (auto _ : state) {
        const uint64_t allocationsBefore = bench::allocationCount();
        const double frameStart = bench::threadSeconds();
        arena.frame();
        const double frameEnd = bench::threadSeconds();
        allocations += bench::allocationCount() - allocationsBefore;
        bare.step();
        const double bareEnd = bench::threadSeconds();
        engineSeconds += frameEnd - frameStart;
        bareSeconds += bareEnd - frameEnd;
        state.SetIterationTime(frameEnd - frameStart);
    }
    const double expectedGameTime = static_cast<double>(state.iterations()) * bench::ArenaRig::kFrameSeconds;
    if (plat::Time::time() - gameTimeBefore < expectedGameTime - bench::ArenaRig::kFrameSeconds) {
        state.SkipWithError("the arena was paused during the run: some frames stepped no physics");
        return;
    }
    if (const int offCourse = arena.weaponsOffCourse()) {
        error = std::to_string(offCourse) +
                " weapons hit the target or a wall; the arena no longer fits ArenaRig's placement";
        state.SkipWithError(error.c_str());
        return;
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["vs_bare_box2d"] = engineSeconds / bareSeconds;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
    state.counters["bare_step_ms"] = bareSeconds / frames * 1e3;
    state.counters["bodies"] = bare.bodyCount();
    state.counters["contacts"] = bare.contactCount();
}

BENCHMARK(BM_ArenaFrame)->Arg(100)->Arg(500)->Arg(2000)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
