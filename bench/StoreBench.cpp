// The payout hand-off of one hit and the end-of-frame commit of the save store against bare SQLite.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <string>

#include "AllocationCounter.h"
#include "ArenaRig.h"
#include "BareSqliteFile.h"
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

// One end-of-frame commit of 20 changed keys (ints, floats and strings) in one transaction, and in
// the same iteration the same 20 values written to a bare SQLite file with the same table and
// settings. The reported time is the store's commit; `vs_bare_sqlite` is the ratio of the two sums.
void BM_StoreCommit20Keys(benchmark::State& state) {
    bench::TempSaveFile save("commit");
    bench::TempSaveFile bareSave("commit-bare");
    plat::SaveStore store;
    store.open(save.path());
    bench::BareSqliteFile bare;
    std::string error;
    if (!bare.open(bareSave.path(), error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    std::array<std::string, kChangedKeys> keys, texts;
    for (int i = 0; i < kChangedKeys; ++i) keys[static_cast<size_t>(i)] = "bench_key_" + std::to_string(i);
    int32_t round = 0;
    double storeSeconds = 0, bareSeconds = 0;
    for (auto _ : state) {
        ++round;
        for (int i = 0; i < kChangedKeys; ++i) {
            const std::string& key = keys[static_cast<size_t>(i)];
            texts[static_cast<size_t>(i)] = "value " + std::to_string(round);
            if (i % 4 == 3)
                store.setString(key, texts[static_cast<size_t>(i)]);
            else if (i % 4 == 2)
                store.setFloat(key, static_cast<float>(round) * 0.5f);
            else
                store.setInt(key, round + i);
        }
        const Clock::time_point start = Clock::now();
        store.commitIfChanged();
        const Clock::time_point storeEnd = Clock::now();
        bare.begin();
        for (int i = 0; i < kChangedKeys; ++i) {
            const std::string& key = keys[static_cast<size_t>(i)];
            if (i % 4 == 3)
                bare.upsertString(key, texts[static_cast<size_t>(i)]);
            else if (i % 4 == 2)
                bare.upsertFloat(key, static_cast<float>(round) * 0.5f);
            else
                bare.upsertInt(key, round + i);
        }
        const bool bareOk = bare.commit();
        const Clock::time_point bareEnd = Clock::now();
        if (!bareOk) {
            state.SkipWithError("the bare SQLite commit failed");
            break;
        }
        const double storeTime = std::chrono::duration<double>(storeEnd - start).count();
        storeSeconds += storeTime;
        bareSeconds += std::chrono::duration<double>(bareEnd - storeEnd).count();
        state.SetIterationTime(storeTime);
        if (round % kCommitsPerCheckpoint == 0) {
            store.checkpoint();
            bare.checkpoint();
        }
    }
    if (store.hasPendingChanges()) state.SkipWithError("the commit left changes pending");
    if (bareSeconds > 0) state.counters["vs_bare_sqlite"] = storeSeconds / bareSeconds;
    store.close();
}

BENCHMARK(BM_StoreCommit20Keys)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
