// The same scene, seed and replay must end in the same state, down to every stored value and the
// bit pattern of every body's position. The replay fires the shotgun (random spread), rockets and
// explosives, so the random source and the physics are both on the path.
#include <gtest/gtest.h>

#include "scenario/ArenaRun.h"
#include "support/GameProcess.h"
#include "support/SaveFile.h"

namespace {

struct Ending {
    std::string state;  // the --print-state line
    std::vector<SaveRow> rows;
};

Ending play(int seed) {
    TempDir dir("ragroom-determinism");
    ArenaRun run{dir, "arena_round.jsonl", 760, seed};
    std::vector<std::string> args = run.args();
    args.push_back("--print-state");
    const GameResult result = runGame(args);
    EXPECT_TRUE(result.exited() && result.exitCode == 0) << result.describe();
    return {result.out, SaveFile(run.save()).rows()};
}

}  // namespace

TEST(Determinism, TheSameSeedAndReplayEndInTheSameStoreAndBodies) {
    const Ending first = play(11), second = play(11);
    ASSERT_NE(first.state.find("bodies "), std::string::npos) << first.state;
    ASSERT_FALSE(first.rows.empty());
    EXPECT_EQ(first.state, second.state);
    EXPECT_EQ(first.rows, second.rows);
}
