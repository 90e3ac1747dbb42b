// The payout hand-off of one hit and the end-of-frame commit of the save store.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <string>

#include "AllocationCounter.h"
#include "ArenaRig.h"
#include "TempSaveFile.h"
#include "economy/_MainScore.h"
#include "economy/_ScoreUpdateCounter.h"
#include "kick/ScoreManagers.h"
#include "platform/store/SaveStore.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kCoinsPerHit = 5;

// One hit's payout in the real arena, as every weapon makes it: "Damage" is written, then
// ScoreManagers.UpdateText moves it into "money" and "+moneyOnGame", refreshes the coin counter
// (which restarts its counting sequence on the label) and deletes "Damage". The store is the real
// one on a file; its commit belongs to the end of the frame and is measured below.
void BM_PayoutHandOff(benchmark::State& state) {
    bench::TempSaveFile save("payout");
    bench::ArenaRig arena;
    std::string error;
    if (!arena.load(save.path(), error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    arena.frame();
    if (!ScoreManagers::instance.get() || !_ScoreUpdateCounter::instance.get() ||
        !_MainScore::instance.get()) {
        state.SkipWithError("the arena lacks its payout, its coin refresher or its coin counter");
        return;
    }
    const int32_t moneyBefore = plat::SaveStore::shared().getInt("money");
    const uint64_t allocationsBefore = bench::allocationCount();
    for (auto _ : state) payCoins(kCoinsPerHit);
    const uint64_t allocations = bench::allocationCount() - allocationsBefore;
    const int64_t expected = moneyBefore + kCoinsPerHit * static_cast<int64_t>(state.iterations());
    if (plat::SaveStore::shared().getInt("money") != static_cast<int32_t>(expected)) {
        state.SkipWithError("the payouts did not all reach \"money\"");
        return;
    }
    state.counters["allocs_per_payout"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

BENCHMARK(BM_PayoutHandOff)->Unit(benchmark::kMicrosecond);

constexpr int kChangedKeys = 20;
// The game checkpoints the WAL at scene loads and pauses; a long run here does the same now and then,
// outside the timing, so the log file does not grow without bound.
constexpr int64_t kCommitsPerCheckpoint = 1000;

// One end-of-frame commit of 20 changed keys (ints, floats and strings) in one transaction.
void BM_StoreCommit20Keys(benchmark::State& state) {
    bench::TempSaveFile save("commit");
    plat::SaveStore store;
    store.open(save.path());
    std::array<std::string, kChangedKeys> keys;
    for (int i = 0; i < kChangedKeys; ++i) keys[static_cast<size_t>(i)] = "bench_key_" + std::to_string(i);
    int32_t round = 0;
    for (auto _ : state) {
        ++round;
        for (int i = 0; i < kChangedKeys; ++i) {
            const std::string& key = keys[static_cast<size_t>(i)];
            if (i % 4 == 3)
                store.setString(key, "value " + std::to_string(round));
            else if (i % 4 == 2)
                store.setFloat(key, static_cast<float>(round) * 0.5f);
            else
                store.setInt(key, round + i);
        }
        const Clock::time_point start = Clock::now();
        store.commitIfChanged();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        if (round % kCommitsPerCheckpoint == 0) store.checkpoint();
    }
    if (store.hasPendingChanges()) state.SkipWithError("the commit left changes pending");
    store.close();
}

BENCHMARK(BM_StoreCommit20Keys)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
