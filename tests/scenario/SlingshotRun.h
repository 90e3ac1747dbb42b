#pragma once
// Headless runs of the real slingshot levels (scene = level + 4) and the level-select screen
// (scene 3), driven by pointer replays: where the pouch and the buttons are on screen is read from
// the scene files, so the drags follow the data.
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "scenario/ArenaRun.h"
#include "support/GameLog.h"
#include "support/GameProcess.h"
#include "support/TempDir.h"

namespace slingshot {

constexpr int kSelectScene = 3;
constexpr double kFirstShot = 1.0, kShotGap = 3.0;  // the times the level replays shoot at

inline nlohmann::json levelJson(int level) {
    char name[32];
    std::snprintf(name, sizeof name, "scenes/level_%02d.json", level);
    return readAssetJson(name);
}

inline const nlohmann::json* findNamed(const nlohmann::json& node, const std::string& name) {
    if (node.is_object() && node.value("name", "") == name) return &node;
    for (const char* key : {"objects", "children"})
        if (node.is_object() && node.contains(key))
            for (const auto& child : node[key])
                if (const auto* f = findNamed(child, name)) return f;
    return nullptr;
}

struct Screen {
    double x, y, pixelsPerUnit;
};

// The pouch on screen (top-left origin) with the level's idle view.
inline Screen pouchOnScreen(int level) {
    const nlohmann::json scene = levelJson(level);
    const auto* cam = findNamed(scene, "Main Camera");
    double size = 5;
    for (const auto& c : (*cam)["components"])
        if (c["type"] == "Camera") size = c.value("orthographicSize", 5.0);
    const double ppu = 720 / (2 * size);
    const auto& c = (*findNamed(*findNamed(scene, "Slingshot"), "Centre"))["position"];
    const auto& p = (*cam)["position"];
    return {640 + (c[0].get<double>() - p[0].get<double>()) * ppu, 360 - (c[1].get<double>() - p[1].get<double>()) * ppu, ppu};
}

inline std::string pointer(double t, const char* kind, double x, double y) {
    return nlohmann::json{{"t", std::round(t * 1000) / 1000}, {"pointer", kind}, {"x", x}, {"y", y}}.dump();
}

// A drag from the pouch, `dx`, `dy` world units back (screen y grows down), let go 0.3 s later.
inline std::vector<std::string> drag(int level, int shot, double dx, double dy) {
    const Screen s = pouchOnScreen(level);
    const double t = kFirstShot + kShotGap * shot;
    const double ex = s.x + dx * s.pixelsPerUnit, ey = s.y - dy * s.pixelsPerUnit;
    return {pointer(t, "down", s.x, s.y), pointer(t + 0.1, "move", (s.x + ex) / 2, (s.y + ey) / 2),
            pointer(t + 0.2, "move", ex, ey), pointer(t + 0.3, "up", ex, ey)};
}

// A click on a point of the interface (1280 x 720, top-left origin).
inline std::vector<std::string> click(double t, double x, double y) {
    return {pointer(t, "down", x, y), pointer(t + 0.05, "up", x, y)};
}

inline std::vector<std::string> replayLines(int level) {
    char name[64];
    std::snprintf(name, sizeof name, "level_%02d.jsonl", level);
    std::ifstream in(kReplayDir + name);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

// One run of the game in `dir`, sharing the save file across runs of one test.
struct LevelRun {
    const TempDir& dir;
    int scene;
    std::vector<std::string> replay;
    double seconds = 12;
    std::string name = "run";
    bool printState = false;

    std::string save() const { return dir.file("save.db"); }
    std::string log() const { return dir.file(name + ".log"); }
    GameResult play() const {
        const std::string file = dir.file(name + ".jsonl");
        std::ofstream out(file);
        for (const std::string& line : replay) out << line << "\n";
        out.close();
        std::vector<std::string> args{"--scene", std::to_string(scene), "--headless", "--dt", "0.0166667",
                                      "--frames", std::to_string(static_cast<int>(seconds * 60)), "--seed", "1",
                                      "--save", save(), "--replay", file, "--log-file", log()};
        if (printState) args.push_back("--print-state");
        // no interstitial covers the screen between the clicks of a trip through the scenes
        args.insert(args.end(), {"--ads", "none"});
        return runGame(args);
    }
    std::vector<std::string> logLines() const { return readLogLines(log()); }
};

}  // namespace slingshot
