// A boost bought with three videos in the real arena, then Restart a couple of seconds into it, all
// by finger presses on the screen (boost_restart.jsonl): the boost carries on in the new visit, so
// the 30 s weapon countdown still runs three times as fast, and the boost still runs out.
#include <gtest/gtest.h>

#include <fstream>

#include "scenario/ArenaRun.h"
#include "scenario/MenuRun.h"
#include "support/SaveFile.h"

namespace {

std::vector<std::string> replayLines(const std::string& name) {
    std::ifstream in(kReplayDir + name);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

MenuRun boostRun(const TempDir& dir, double seconds) {
    MenuRun run{dir, replayLines("boost_restart.jsonl"), static_cast<int>(seconds / MenuRun::kFrameTime)};
    run.scriptedAds = true;
    return run;
}

}  // namespace

TEST(BoostScenario, ABoostBoughtBeforeRestartStillSpeedsTheNewVisitsCountdownAndThenEnds) {
    // The Restart comes at 5 s and the fighter is chosen again at 5.4 s: the countdown of 30 s then
    // needs 10 s at three times the speed, and 30 s unboosted.
    TempDir dir("ragroom-boost");
    const MenuRun early = boostRun(dir, 17);
    const std::vector<std::string> log = early.play();
    EXPECT_EQ(countLines(log, "X_speed    3"), 1) << "the third video did not start the boost";
    {
        const SaveFile save(early.save());
        EXPECT_TRUE(save.row("BuyWeapon0").has_value()) << "the countdown ran unboosted after Restart";
        EXPECT_EQ(save.intOr("Activ_Bust", -1), 1);
    }

    TempDir later("ragroom-boost-end");
    const MenuRun whole = boostRun(later, 36);
    whole.play();
    const SaveFile save(whole.save());
    EXPECT_EQ(save.intOr("Activ_Bust", -1), 0) << "30 s of boost were bought; after 34 s it must have ended";
    EXPECT_FALSE(save.row("Bust_Left").has_value());
}
