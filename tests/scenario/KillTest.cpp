// The game killed with SIGKILL at random moments while payouts land every few frames, each run
// continuing from the save file the last one left. Whatever moment the kill picks, the file must
// stay whole and keep every commit the game reported through --commit-log; only the frame in
// progress may be lost.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <random>
#include <thread>

#include "scenario/ArenaRun.h"
#include "support/GameLog.h"
#include "support/GameProcess.h"
#include "support/SaveFile.h"

namespace {

// At least kFewestKills; more, up to kMostKills, while the time budget lasts (sanitizer builds
// start the game several times slower).
constexpr int kFewestKills = 40, kMostKills = 50;
constexpr auto kTimeBudget = std::chrono::seconds(40);
// Long enough that no run ends before its kill.
constexpr int kFramesPerRun = 20000;
constexpr int kLatestKillMs = 600;
// Every fifth kill lands in start-up instead, where the last run's WAL is read back and the scene
// load checkpoints it into the main file.
constexpr int kStartupKillEvery = 5;
constexpr int kLatestStartupKillMs = 200;

// Waits until the run has committed once, so the kill lands in play rather than at start-up.
bool waitForFirstCommit(GameProcess& game, const std::string& commitLog) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < deadline && game.running()) {
        std::error_code ec;
        const auto size = std::filesystem::file_size(commitLog, ec);
        if (!ec && size > 0) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

}  // namespace

TEST(Kill, EveryKillLeavesAWholeSaveWithEveryReportedCommitAndMoneyNeverDrops) {
    TempDir dir("ragroom-kill");
    const ArenaRun run{dir, "payout_storm.jsonl", kFramesPerRun, 7};
    const unsigned seed = std::random_device{}();
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> killAfterMs(0, kLatestKillMs),
        killInStartupMs(0, kLatestStartupKillMs);
    SCOPED_TRACE("kill moments drawn from seed " + std::to_string(seed));

    long long savedBefore = 0;
    long long lostInFlightMax = 0, lostInFlightTotal = 0, biggestCommittedFrame = 0;
    int kills = 0, lostCommits = 0;
    const auto started = std::chrono::steady_clock::now();
    const auto wantAnother = [&](int done) {
        return done < kFewestKills ||
               (done < kMostKills && std::chrono::steady_clock::now() - started < kTimeBudget);
    };
    for (int i = 0; wantAnother(i); ++i) {
        std::filesystem::remove(run.commits());
        GameProcess game(run.args());
        const bool inStartup = i % kStartupKillEvery == kStartupKillEvery - 1;
        if (inStartup) {
            std::this_thread::sleep_for(std::chrono::milliseconds(killInStartupMs(random)));
        } else {
            ASSERT_TRUE(waitForFirstCommit(game, run.commits()))
                << "run " << i << ": " << game.wait().describe();
            std::this_thread::sleep_for(std::chrono::milliseconds(killAfterMs(random)));
        }
        game.kill(SIGKILL);
        const GameResult ended = game.wait();
        ASSERT_EQ(ended.signal, SIGKILL) << "run " << i << " ended before its kill: " << ended.describe();
        ++kills;

        const SaveFile save(run.save());
        ASSERT_EQ(save.integrityCheck(), "ok") << "after kill " << i;
        // A save with no "money" yet holds 0 coins, as the game reads it: the first commit of a
        // fresh save can come before the first payout.
        const long long saved = save.intOr("money", 0);
        const std::vector<CommitRecord> committed = readCommitLog(run.commits());
        ASSERT_TRUE(inStartup || !committed.empty()) << "run " << i;
        for (size_t c = 1; c < committed.size(); ++c)
            biggestCommittedFrame =
                std::max(biggestCommittedFrame, committed[c].money - committed[c - 1].money);
        const long long lastReported = committed.empty() ? savedBefore : committed.back().money;
        if (saved < lastReported) ++lostCommits;
        EXPECT_GE(saved, lastReported) << "kill " << i << " lost a commit the game had reported";
        EXPECT_GE(saved, savedBefore)
            << "kill " << i << ": money dropped below what an earlier run committed";

        // The save holds a balance the game really had at the end of a frame, never a torn value.
        const std::vector<long long> balances = loggedBalances(readLogLines(run.log()));
        EXPECT_TRUE(saved == savedBefore ||
                    std::find(balances.begin(), balances.end(), saved) != balances.end())
            << "kill " << i << ": saved money " << saved << " is no balance the game ever had";
        const long long lostInFlight = balances.empty() ? 0 : std::max(0LL, balances.back() - saved);
        lostInFlightMax = std::max(lostInFlightMax, lostInFlight);
        lostInFlightTotal += lostInFlight;
        savedBefore = saved;
    }
    EXPECT_GT(savedBefore, 0) << "the runs never paid anything, so the kills proved nothing";
    RecordProperty("kills", kills);
    RecordProperty("final_money", std::to_string(savedBefore));
    RecordProperty("max_coins_lost_in_the_frame_in_progress", std::to_string(lostInFlightMax));
    std::cout << kills << " kills, " << lostCommits << " reported commits lost, final money " << savedBefore
              << "; coins paid in the killed frames before their commit: at most " << lostInFlightMax
              << " per kill, " << lostInFlightTotal
              << " in all (the most one committed frame paid: " << biggestCommittedFrame << ")\n";
}
