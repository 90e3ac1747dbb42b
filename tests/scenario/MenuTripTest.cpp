// The program on the real scenes: menu, arena, back to the menu through an interstitial, and again,
// with the arena's 400-coin video cut once and watched once. The first launch shows no interstitial;
// later launches show one on every way back, which the replay closes; nothing under an ad can be
// pressed; a cut video pays nothing; the wallet survives every scene change.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/store/SaveStore.h"
#include "scenario/ArenaRun.h"
#include "support/GameLog.h"
#include "support/GameProcess.h"
#include "support/SaveFile.h"

namespace {

std::vector<std::string> trip(const TempDir& dir, const std::string& log) {
    const std::vector<std::string> args{"--scene",
                                        "0",
                                        "--headless",
                                        "--frames",
                                        "480",
                                        "--dt",
                                        "0.0166667",
                                        "--ads",
                                        "scripted",
                                        "--save",
                                        dir.file("save.db"),
                                        "--replay",
                                        kReplayDir + "menu_trip.jsonl",
                                        "--log-file",
                                        dir.file(log)};
    const GameResult result = runGame(args);
    EXPECT_TRUE(result.exited() && result.exitCode == 0) << result.describe();
    return readLogLines(dir.file(log));
}

// A returning player's wallet, written the way the game writes it.
void seedWallet(const std::string& path) {
    plat::SaveStore store;
    ASSERT_TRUE(store.open(path));
    store.setInt("money", 1234);
    store.setInt("Kristall", 56);
    store.save();
    store.close();
}

}  // namespace

TEST(MenuTrip, InterstitialsFromTheSecondLaunchOnACutVideoPaysNothingAndTheWalletKeepsEveryCoin) {
    TempDir dir("ragroom-menu-trip");
    seedWallet(dir.file("save.db"));
    const std::vector<std::string> first = trip(dir, "first.txt");
    EXPECT_EQ(countLines(first, "AdService: no interstitial on the first launch"), 2);
    EXPECT_EQ(countLines(first, "ads: interstitial shown"), 0);
    const long long afterFirst = SaveFile(dir.file("save.db")).intOr("money", -1);
    EXPECT_EQ(afterFirst, 1234 + 400) << "the watched video paid, the cut one did not";

    const std::vector<std::string> second = trip(dir, "second.txt");
    EXPECT_EQ(countLines(second, "ads: interstitial shown"), 2);
    EXPECT_EQ(countLines(second, "ads: interstitial closed"), 2);
    EXPECT_EQ(countLines(second, "replay at 3.20 s: an ad covers \"PlayArena\""), 1);
    EXPECT_EQ(countLines(second, "scene 1 loaded: scenes/arena.json"), 2)
        << "play went on once the ad was closed";

    EXPECT_EQ(countLines(second, "ads: rewarded video closed"), 1);
    EXPECT_EQ(countLines(second, "ads: rewarded video closed, watched to the end"), 1);
    const std::vector<Payout> paid = payouts(second);
    ASSERT_EQ(paid.size(), 1u) << "one payout, after the watched video";
    EXPECT_EQ(paid[0].coins, 400);

    const std::vector<long long> balances = loggedBalances(second);
    ASSERT_FALSE(balances.empty());
    EXPECT_EQ(balances.front(), afterFirst) << "the menu opens on the saved wallet";
    EXPECT_TRUE(std::is_sorted(balances.begin(), balances.end())) << "no scene change lost a coin";
    const SaveFile save(dir.file("save.db"));
    EXPECT_EQ(save.intOr("money", -1), balances.back());
    EXPECT_EQ(save.intOr("Kristall", -1), 56);
    EXPECT_EQ(save.intOr("+400_Reward", -1), 0) << "nothing left pending for a later video";
}
