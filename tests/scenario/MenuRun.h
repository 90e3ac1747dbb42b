#pragma once
// A headless run of the real main menu (scene 0) at the scenario tests' fixed frame time, driven by
// a replay written into the run's folder, with its save file and log there too. The clock, the
// ad service and the device language of the run can be set.
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "support/GameLog.h"
#include "support/GameProcess.h"
#include "support/TempDir.h"

struct MenuRun {
    MenuRun(const TempDir& folder, std::vector<std::string> events, int frameCount, long long clock = -1)
        : dir(folder), replay(std::move(events)), frames(frameCount), now(clock) {}

    const TempDir& dir;
    std::vector<std::string> replay;  // JSON Lines
    int frames;
    long long now;  // --now; -1: the system clock
    int seed = 1;   // --seed
    bool scriptedAds = false;
    std::string lang;  // --lang; empty: the device's own
    std::string name = "run";

    static constexpr double kFrameTime = 0.0166667;

    std::string save() const { return dir.file("save.db"); }
    std::string log() const { return dir.file(name + ".log"); }
    std::vector<std::string> args() const {
        const std::string replayFile = dir.file(name + ".jsonl");
        std::ofstream out(replayFile);
        for (const std::string& line : replay) out << line << "\n";
        std::vector<std::string> a{"--scene",  "0",          "--headless", "--frames", std::to_string(frames),
                                   "--dt",     "0.0166667",  "--save",     save(),     "--replay",
                                   replayFile, "--log-file", log()};
        if (now >= 0) a.insert(a.end(), {"--now", std::to_string(now)});
        if (seed != 1) a.insert(a.end(), {"--seed", std::to_string(seed)});
        if (scriptedAds) a.insert(a.end(), {"--ads", "scripted"});
        if (!lang.empty()) a.insert(a.end(), {"--lang", lang});
        return a;
    }
    // Runs it to the end; the log's lines.
    std::vector<std::string> play() const {
        const GameResult result = runGame(args());
        EXPECT_TRUE(result.exited() && result.exitCode == 0) << result.describe();
        return readLogLines(log());
    }
};

inline std::string pressAt(double t, const std::string& button) {
    return "{\"t\": " + std::to_string(t) + ", \"button\": \"" + button + "\"}";
}
inline std::string adAt(double t, const std::string& outcome) {
    return "{\"t\": " + std::to_string(t) + ", \"ad\": \"" + outcome + "\"}";
}
