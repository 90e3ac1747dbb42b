// The real program plays the slicing game twice on one save file, through a replay of swipes
// (tests/scenario/replays/slicing_swipes.jsonl): the first game ends on a bomb and leaves its coins
// and "hiscore" in the file; the second, shorter game (quit before any bomb) leaves the best as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scenario/ArenaRun.h"
#include "support/GameLog.h"
#include "support/GameProcess.h"
#include "support/SaveFile.h"
#include "support/TempDir.h"

namespace {

GameResult playSlicing(const TempDir& dir, int frames, const std::string& log) {
    return runGame({"--scene", "17", "--headless", "--dt", "0.0166667", "--seed", "1", "--frames", std::to_string(frames),
                    "--save", dir.file("save.db"), "--replay", kReplayDir + "slicing_swipes.jsonl", "--log-file", dir.file(log)});
}

TEST(SlicingRestart, ABombEndedGameLeavesItsCoinsAndBestInTheSaveAndAShorterGameKeepsTheBest) {
    TempDir dir("slicing-restart");
    // Long enough for the replay's swipes to reach a bomb (about 11 s with this seed).
    const GameResult first = playSlicing(dir, 900, "first.txt");
    ASSERT_EQ(first.exitCode, 0) << first.describe();
    const auto lines = readLogLines(dir.file("first.txt"));
    const long cuts = countLines(lines, "Add_Force");
    long long score = -1;
    for (const std::string& l : lines)
        if (l.rfind("Money", 0) == 0 && l.find(' ') == std::string::npos) score = std::stoll(l.substr(5));
    ASSERT_GT(score, 0) << "the game ended on a bomb";
    ASSERT_GT(cuts, 0);
    {
        SaveFile save(dir.file("save.db"));
        ASSERT_EQ(save.error(), "");
        EXPECT_EQ(save.intOr("money", -1), cuts + score) << "a coin per cut, then the score";
        const auto best = save.row("hiscore");
        ASSERT_TRUE(best);
        EXPECT_EQ(best->kind, "float");
        EXPECT_EQ(std::stod(best->value), static_cast<double>(score));
    }
    // A new run of the program: its first cuts pay again, and the best stays.
    const GameResult second = playSlicing(dir, 300, "second.txt");
    ASSERT_EQ(second.exitCode, 0) << second.describe();
    const long cutsAgain = countLines(readLogLines(dir.file("second.txt")), "Add_Force");
    ASSERT_GT(cutsAgain, 0);
    ASSERT_LT(cutsAgain, score) << "the second game must stay below the best for this check";
    SaveFile save(dir.file("save.db"));
    EXPECT_EQ(save.intOr("money", -1), cuts + score + cutsAgain);
    EXPECT_EQ(std::stod(save.row("hiscore")->value), static_cast<double>(score));
}

}  // namespace
