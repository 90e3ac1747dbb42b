// Long play of every scene of the build list with random input: taps, drags, every button of the
// scene, ad completions and closes, key presses. The game must not crash, its bodies must stay
// bounded and its memory flat. Short here (RAGROOM_SOAK_SECONDS, default 15 s of play per scene);
// scripts/soak.sh runs it for as long as asked in the release build. Scenes whose file does not
// exist yet are skipped with a message.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "support/GameLog.h"
#include "support/GameProcess.h"
#include "support/TempDir.h"

namespace {

using nlohmann::json;

const std::string kScenes = std::string(RAGROOM_SOURCE_ASSETS) + "/scenes/";
// Far above what any scene holds in play (the arena starts with 74), far below a cascade
// (thousands in one frame).
constexpr long kMaxBodies = 800;
// Resident memory may grow this much within one launch, from its second quarter to its end.
constexpr long kMaxGrowthKb = 48 * 1024;
constexpr double kFrameTime = 0.0166667;
constexpr double kStatsEvery = 1.0;

std::vector<std::string> buildList() {
    std::ifstream in(kScenes + "build.json");
    const json list = json::parse(in);
    std::vector<std::string> files;
    for (const auto& f : list["scenes"]) files.push_back(f.get<std::string>());
    return files;
}

struct SceneButtons {
    std::vector<std::string> stay;   // buttons that act within the scene
    std::vector<std::string> leave;  // buttons that load another scene
};

// Every object of the scene with a button, by name; a press on a name reaches the first such object.
void collectButtons(const json& node, SceneButtons& out) {
    if (node.is_object()) {
        for (const auto& c : node.value("components", json::array())) {
            if (c.value("type", "") != "UiButton") continue;
            bool leaves = false;
            for (const auto& b : c.value("onClick", json::array())) {
                const std::string op = b.value("op", ""), script = b.value("script", "");
                leaves |= op == "Load" || op == "LoadScene" || op == "menu" || (script == "Menu_Main" && op == "back");
            }
            (leaves ? out.leave : out.stay).push_back(node.value("name", ""));
        }
        for (const auto& child : node.value("children", json::array())) collectButtons(child, out);
        for (const auto& o : node.value("objects", json::array())) collectButtons(o, out);
    }
}

// A replay of random play for `seconds`: an action about every half second, the buttons that
// leave the scene only at the very end.
std::string randomPlay(const SceneButtons& buttons, double seconds, uint32_t seed) {
    std::mt19937 random(seed);
    const auto uniform = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(random); };
    const char* keys[] = {"left", "right", "up", "down", "space", "a", "d", "w", "s", "escape", "return"};
    std::ostringstream out;
    const auto at = [&](double t) -> std::ostringstream& {
        out << "{\"t\": " << t << ", ";
        return out;
    };
    double t = 0.2;
    // A scene that opens on a choice (the arena's fighters) is played past it first.
    for (const std::string& name : buttons.stay)
        if (name.rfind("Play", 0) == 0) at(t += 0.05) << "\"button\": \"" << name << "\"}\n";
    while (t < seconds - 1.0) {
        const int kind = std::uniform_int_distribution<int>(0, 9)(random);
        // Below the top bar, where every scene keeps its way back to the menu (pressed by name instead).
        const double x = uniform(0, 1280), y = uniform(140, 720);
        if (kind <= 2) {  // a tap
            at(t) << "\"pointer\": \"down\", \"x\": " << x << ", \"y\": " << y << "}\n";
            at(t + 0.05) << "\"pointer\": \"up\", \"x\": " << x << ", \"y\": " << y << "}\n";
        } else if (kind <= 4) {  // a drag
            const double x2 = uniform(0, 1280), y2 = uniform(140, 720);
            at(t) << "\"pointer\": \"down\", \"x\": " << x << ", \"y\": " << y << "}\n";
            for (int step = 1; step <= 4; ++step)
                at(t + 0.04 * step) << "\"pointer\": \"move\", \"x\": " << x + (x2 - x) * step / 4 << ", \"y\": "
                                    << y + (y2 - y) * step / 4 << "}\n";
            at(t + 0.2) << "\"pointer\": \"up\", \"x\": " << x2 << ", \"y\": " << y2 << "}\n";
        } else if (kind <= 6 && !buttons.stay.empty()) {
            at(t) << "\"button\": \"" << buttons.stay[random() % buttons.stay.size()] << "\"}\n";
        } else if (kind == 7) {
            at(t) << "\"ad\": \"" << (random() % 2 ? "complete" : "close") << "\"}\n";
        } else {
            const char* key = keys[random() % std::size(keys)];
            at(t) << "\"key\": \"" << key << "\", \"down\": true}\n";
            at(t + uniform(0.05, 0.6)) << "\"key\": \"" << key << "\", \"down\": false}\n";
        }
        t += uniform(0.15, 0.35) + 0.25;
    }
    for (const std::string& name : buttons.leave) at(t += 0.1) << "\"button\": \"" << name << "\"}\n";
    return out.str();
}

struct Stat {
    long frame, scene, bodies, objects, rssKb;
    float timeScale;
};

std::vector<Stat> readStats(const std::vector<std::string>& log) {
    std::vector<Stat> stats;
    for (const std::string& line : log) {
        Stat s{};
        if (std::sscanf(line.c_str(), "stats frame %ld scene %ld bodies %ld objects %ld rss_kb %ld time_scale %f", &s.frame,
                        &s.scene, &s.bodies, &s.objects, &s.rssKb, &s.timeScale) == 6)
            stats.push_back(s);
    }
    return stats;
}

long meanRss(const std::vector<Stat>& stats, size_t from, size_t to) {
    long sum = 0;
    for (size_t i = from; i < to; ++i) sum += stats[i].rssKb;
    return to > from ? sum / static_cast<long>(to - from) : 0;
}

double soakSeconds() {
    const char* asked = std::getenv("RAGROOM_SOAK_SECONDS");
    return asked ? std::max(5.0, std::atof(asked)) : 15.0;
}

class Soak : public testing::TestWithParam<int> {};

// One launch of the game in the scene, on the soak's save, playing `seconds` of random input.
std::vector<Stat> playSession(int index, const SceneButtons& buttons, double seconds, uint32_t seed, const TempDir& dir) {
    std::ofstream(dir.file("play.jsonl")) << randomPlay(buttons, seconds, seed);
    // A small sanitizer quarantine, so memory that is freed shows as freed.
    const std::string asan = std::string(std::getenv("ASAN_OPTIONS") ? std::getenv("ASAN_OPTIONS") : "");
    setenv("ASAN_OPTIONS", (asan + (asan.empty() ? "" : ":") + "quarantine_size_mb=8").c_str(), 1);
    const GameResult result =
        GameProcess({"--scene", std::to_string(index), "--headless", "--ads", "scripted", "--frames",
                     std::to_string(static_cast<long>(seconds / kFrameTime)), "--dt", std::to_string(kFrameTime),
                     "--seed", std::to_string(seed), "--save", dir.file("save.db"), "--replay", dir.file("play.jsonl"),
                     "--log-file", dir.file("log.txt"), "--stats-every", std::to_string(kStatsEvery)})
            .wait(std::chrono::milliseconds(static_cast<long>(seconds * 1000 * 20 + 120000)));
    setenv("ASAN_OPTIONS", asan.c_str(), 1);
    EXPECT_TRUE(result.exited() && result.exitCode == 0) << "session " << seed << ": " << result.describe();
    return readStats(readLogLines(dir.file("log.txt")));
}

TEST_P(Soak, RandomPlayNeitherCrashesNorGrowsBodiesOrMemory) {
    const int index = GetParam();
    const std::string file = buildList().at(static_cast<size_t>(index));
    if (!std::filesystem::exists(kScenes + file)) {
        std::cout << "soak: scene " << index << " (" << file << ") does not exist yet; skipped\n";
        GTEST_SKIP() << "scene " << index << " (" << file << ") does not exist yet";
    }
    SceneButtons buttons;
    std::ifstream in(kScenes + file);
    collectButtons(json::parse(in), buttons);

    // Random play leaves the scene now and then (a press on its way back to the menu); the game is
    // then started in the scene again on the same save, until the scene itself has been played
    // for the time asked.
    const double wanted = soakSeconds();
    TempDir dir("ragroom-soak");
    double inScene = 0;
    long mostBodies = 0, sessions = 0, frames = 0, paused = 0, lines = 0, worstGrowth = 0, lastRss = 0;
    while (inScene < wanted && sessions < 400 && !HasFailure()) {
        const double seconds = std::min(120.0, std::max(10.0, wanted - inScene + 2));
        const std::vector<Stat> stats = playSession(index, buttons, seconds, 1000u * static_cast<uint32_t>(index) + static_cast<uint32_t>(sessions), dir);
        ++sessions;
        for (const Stat& s : stats) {
            mostBodies = std::max(mostBodies, s.bodies);
            paused += s.timeScale == 0;
            inScene += s.scene == index ? kStatsEvery : 0;
        }
        lines += static_cast<long>(stats.size());
        if (!stats.empty()) frames += stats.back().frame + 1, lastRss = stats.back().rssKb;
        // Memory of one launch: the second quarter against the last.
        if (stats.size() >= 8) {
            const size_t quarter = stats.size() / 4;
            worstGrowth = std::max(worstGrowth, meanRss(stats, stats.size() - quarter, stats.size()) -
                                                    meanRss(stats, quarter, 2 * quarter));
        }
    }
    std::cout << "soak: scene " << index << " (" << file << "): " << inScene << " s in the scene over " << sessions
              << " launches, " << frames << " frames, " << buttons.stay.size() + buttons.leave.size() << " buttons, "
              << (lines ? 100 * paused / lines : 0) << "% paused, most bodies " << mostBodies << ", worst growth "
              << worstGrowth / 1024 << " MB within a launch, last rss " << lastRss / 1024 << " MB\n";
    EXPECT_GE(inScene, wanted - kStatsEvery) << "the scene was never played for long";
    EXPECT_LE(mostBodies, kMaxBodies);
    EXPECT_LE(worstGrowth, kMaxGrowthKb) << "memory grew within a launch";
}

INSTANTIATE_TEST_SUITE_P(BuildList, Soak, testing::Range(0, static_cast<int>(buildList().size())));

}  // namespace
