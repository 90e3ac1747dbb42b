// The arena as it is played: one weapon thrown every frame, every weapon kind in turn, all aimed at
// the ragdoll, for a stretch of game time. Weapons hit, stick, explode, pile up on the target and
// are destroyed, as in a real round; each frame is also drawn into an off-screen picture.
//
// Per frame, the engine frame (the throw's spawn, physics with its contact delivery, input, scripts,
// sequences, tweens, deferred destroys, the store commit) and the drawing are timed apart. The engine
// frame is CPU time of this thread. The drawing lasts until the driver has finished it: its wall
// time (`draw_p95_ms`), the CPU time of every thread over it (`draw_cpu_p95_ms`) and that of this
// thread alone (`draw_thread_p95_ms`: our renderer and the driver's calls made on it, which a
// phone's CPU pays whatever its graphics chip does). Drawing here has no GPU (Mesa's llvmpipe
// rasterises on CPU threads), so its wall time is an upper bound; the draw calls and texture
// switches it is asked for are what a phone's GPU pays for, and are counted too.
// `vs_bare_box2d` compares engine frames with one step of a bare Box2D copy of the same world taken
// at the same moments (every kBareEvery frames). `allocs_per_frame` counts heap allocations over the
// whole frame, drawing included. Before the measured stretch every weapon kind is thrown once, so
// each sprite's first load is not counted as a cost of play.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <box2d/box2d.h>

#include "AllocationCounter.h"
#include "ArenaRig.h"
#include "BareWorld.h"
#include "OffscreenTarget.h"
#include "ScriptedThrows.h"
#include "TempSaveFile.h"
#include "ThreadClock.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/store/SaveStore.h"

namespace {

// About every 2 s of play: a copy of a piled-up world costs Box2D seconds to pair up from nothing.
// The throws go round the weapon kinds (ten in the arena), and a frame's cost depends on where it
// falls in that round (a grenade thrown two seconds before bursts in it, or not): a stride that
// shares no factor with the round's length samples every place in it alike.
constexpr int kBareEvery = 101;

double percentileMs(std::vector<double> seconds, double fraction) {
    if (seconds.empty()) return 0;
    std::sort(seconds.begin(), seconds.end());
    const auto rank = static_cast<size_t>(std::ceil(fraction * static_cast<double>(seconds.size())));
    return seconds[std::clamp<size_t>(rank, 1, seconds.size()) - 1] * 1e3;
}

// The bare copy's first step builds its contacts from nothing; the second is the one compared.
double bareStepSeconds(b2World& world, std::string& error) {
    bench::BareWorld bare;
    if (!bare.copyFrom(world, error)) return -1;
    bare.step();
    const double start = bench::threadSeconds();
    bare.step();
    return bench::threadSeconds() - start;
}

struct PlayTotals {
    std::vector<double> engine, draw, drawCpu, drawThread;
    double sampledEngine = 0, sampledBare = 0;
    uint64_t allocations = 0;
    double drawCalls = 0, textureSwitches = 0;
    int peakContacts = 0, peakBodies = 0;
};

// Drawn, the frame is what a player's frame is here. Not drawn, it shows the engine alone: Mesa does
// on this thread much of what a phone's graphics chip does on its own, and that pushes the engine's
// data out of the caches before the next frame.
void playArena(benchmark::State& state, bool drawn) {
    const auto frames = static_cast<int>(std::lround(static_cast<double>(state.range(0)) / bench::ArenaRig::kFrameSeconds));
    bench::TempSaveFile save("arena-play");
    bench::ArenaRig arena;
    bench::OffscreenTarget target;
    bench::ScriptedThrows throws;
    std::string error;
    if (!arena.load(save.path(), error) || !target.open(error) || !throws.load(arena.scene(), error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    // The draw's own thread time is taken out of the engine frame it runs in; its wall time (until
    // the driver has finished) and the CPU time of every thread over it are what it costs.
    double drawThread = 0, drawWall = 0, drawCpu = 0;
    uint64_t drawAllocations = 0;
    if (drawn) plat::Engine::instance().setDrawCallback([&] {
        const uint64_t allocationsBefore = bench::allocationCount();
        const double thread = bench::threadSeconds(), wall = bench::wallSeconds(), cpu = bench::processSeconds();
        target.drawFrame();
        drawThread = bench::threadSeconds() - thread;
        drawWall = bench::wallSeconds() - wall;
        drawCpu = bench::processSeconds() - cpu;
        drawAllocations += bench::allocationCount() - allocationsBefore;
    });
    // One throw of every kind first, drawn, unmeasured: the sprites of every weapon are loaded once
    // per run as they would be in the first seconds of a round.
    for (int i = 0; i < throws.kinds(); ++i) {
        if (!throws.throwNext(arena.scene())) break;
        arena.frame();
    }
    const int32_t moneyBefore = plat::SaveStore::shared().getInt("money");
    drawAllocations = 0;
    PlayTotals totals;
    totals.engine.reserve(static_cast<size_t>(frames));
    totals.draw.reserve(static_cast<size_t>(frames));
    totals.drawCpu.reserve(static_cast<size_t>(frames));
    totals.drawThread.reserve(static_cast<size_t>(frames));
    for (auto _ : state) {
        for (int f = 0; f < frames; ++f) {
            const uint64_t allocationsBefore = bench::allocationCount();
            const double start = bench::threadSeconds();
            if (!throws.throwNext(arena.scene())) {
                state.SkipWithError("a weapon of the arena's list could not be spawned");
                break;
            }
            arena.frame();
            const double engine = bench::threadSeconds() - start - drawThread;
            totals.allocations += bench::allocationCount() - allocationsBefore;
            totals.engine.push_back(engine);
            totals.draw.push_back(drawWall);
            totals.drawCpu.push_back(drawCpu);
            totals.drawThread.push_back(drawThread);
            totals.drawCalls += target.lastFrameStats().drawCalls;
            totals.textureSwitches += target.lastFrameStats().textureSwitches;
            b2World& world = arena.scene().physics().world();
            totals.peakContacts = std::max(totals.peakContacts, world.GetContactCount());
            totals.peakBodies = std::max(totals.peakBodies, world.GetBodyCount());
            if (f % kBareEvery == 0) {
                const double bare = bareStepSeconds(world, error);
                if (bare < 0) {
                    state.SkipWithError(error.c_str());
                    break;
                }
                totals.sampledEngine += engine;
                totals.sampledBare += bare;
            }
        }
        double engineSum = 0;
        for (double e : totals.engine) engineSum += e;
        state.SetIterationTime(engineSum);
    }
    plat::Engine::instance().setDrawCallback(nullptr);
    const int32_t coins = plat::SaveStore::shared().getInt("money") - moneyBefore;
    if (coins <= 0) {
        state.SkipWithError("no throw paid: the weapons no longer reach the ragdoll");
        return;
    }
    const auto n = static_cast<double>(totals.engine.size());
    state.counters["engine_p50_ms"] = percentileMs(totals.engine, 0.50);
    state.counters["engine_p95_ms"] = percentileMs(totals.engine, 0.95);
    if (drawn) {
        state.counters["draw_p95_ms"] = percentileMs(totals.draw, 0.95);
        state.counters["draw_cpu_p95_ms"] = percentileMs(totals.drawCpu, 0.95);
        state.counters["draw_thread_p95_ms"] = percentileMs(totals.drawThread, 0.95);
        state.counters["draw_calls"] = totals.drawCalls / n;
        state.counters["texture_switches"] = totals.textureSwitches / n;
        state.counters["draw_allocs_per_frame"] = static_cast<double>(drawAllocations) / n;
    }
    state.counters["vs_bare_box2d"] = totals.sampledEngine / totals.sampledBare;
    state.counters["contacts"] = totals.peakContacts;
    state.counters["bodies"] = totals.peakBodies;
    state.counters["allocs_per_frame"] = static_cast<double>(totals.allocations) / n;
    state.counters["throws"] = throws.thrown();
    state.counters["coins"] = coins;
    state.SetLabel(drawn ? std::string("drawn by ") + target.rendererName() : std::string("not drawn"));
}

void BM_ArenaPlay(benchmark::State& state) { playArena(state, true); }
void BM_ArenaPlayUndrawn(benchmark::State& state) { playArena(state, false); }

// 40 s of play is the measurement; the one-second run is the test suite's check that the
// benchmark still sets itself up and plays.
BENCHMARK(BM_ArenaPlay)->Arg(40)->Arg(1)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ArenaPlayUndrawn)->Arg(40)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
