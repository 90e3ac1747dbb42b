// The same scene, seed and replay must end in the same state, down to every stored value and the
// bit pattern of every body's position. The replay fires the shotgun (random spread), rockets and
// explosives, so the random source and the physics are both on the path.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/core/Random.h"
#include "platform/render/ParticleSystem.h"
#include "scenario/ArenaRun.h"
#include "scenario/MenuRun.h"
#include "support/GameProcess.h"
#include "support/SaveFile.h"
#include "support/SceneHarness.h"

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

// The fortune wheel's number of turns is a gameplay draw: another seed stops it elsewhere.
TEST(Determinism, AnotherSeedTurnsTheWheelToAnotherEnd) {
    const auto spin = [](int seed) {
        TempDir dir("ragroom-seed");
        MenuRun run{dir, {pressAt(0.3, "WheelButton"), pressAt(0.6, "SpinButton")}, 600, 1'800'000'000};
        run.seed = seed;
        run.play();
        return SaveFile(run.save()).rows();
    };
    const std::vector<SaveRow> first = spin(1);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first, spin(1));
    EXPECT_NE(first, spin(2)) << "the wheel's turns do not follow the seed";
}

// Half a second of a scene, then the next gameplay draws; with `sparks` the scene also bursts and
// streams particles all along.
std::vector<uint32_t> gameplayDrawsAfter(bool sparks, uint64_t seed) {
    plat::Random::seed(seed);
    SceneHarness h(sparks ? R"({"objects": [{"name": "Sparks", "components": [{"type": "ParticleSystem",
                       "burst": 40, "rate": 120, "loop": true, "lifetime": 0.2, "playOnAwake": true}]}]})"
                          : R"({"objects": [{"name": "Sparks"}]})");
    EXPECT_TRUE(h.loaded()) << h.error();
    h.frames(30);
    if (sparks) {
        auto* ps = h.get<plat::ParticleSystem>("Sparks");
        EXPECT_TRUE(ps && !ps->particles().empty()) << "the sparks never flew";
    }
    std::vector<uint32_t> draws;
    for (int i = 0; i < 8; ++i) draws.push_back(plat::Random::next());
    return draws;
}

TEST(Determinism, SparksDrawFromTheirOwnStreamSeededByTheSameSeed) {
    EXPECT_EQ(gameplayDrawsAfter(true, 3), gameplayDrawsAfter(false, 3));
    EXPECT_NE(gameplayDrawsAfter(false, 3), gameplayDrawsAfter(false, 4));

    const auto firstSpark = [](uint64_t seed) {
        plat::Random::seed(seed);
        return plat::Random::effects().next();
    };
    EXPECT_EQ(firstSpark(3), firstSpark(3));
    EXPECT_NE(firstSpark(3), firstSpark(4)) << "the effects stream ignores the seed";
    plat::Random::seed(3);
    EXPECT_NE(plat::Random::effects().next(), plat::Random::next()) << "the two streams walk in step";
}
