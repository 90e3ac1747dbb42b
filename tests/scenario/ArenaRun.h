#pragma once
// A headless run of the real arena (scene 1) driven by a replay at the scenario tests' fixed frame
// time, with its save file, log and commit log in one folder, plus the arena's own numbers read
// from its scene and template files, so expectations follow the data instead of copying it.
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "support/TempDir.h"

inline const std::string kReplayDir = std::string(RAGROOM_TEST_FIXTURES) + "/../scenario/replays/";

struct ArenaRun {
    const TempDir& dir;
    std::string replay;  // a file of tests/scenario/replays
    int frames = 600;
    int seed = 1;

    std::string save() const { return dir.file("save.db"); }
    std::string log() const { return dir.file("log.txt"); }
    std::string commits() const { return dir.file("commits.txt"); }
    std::vector<std::string> args() const {
        std::vector<std::string> all{"--scene", "1", "--headless", "--dt", "0.0166667"};
        for (const auto& [option, value] :
             {std::pair<const char*, std::string>{"--frames", std::to_string(frames)},
              {"--seed", std::to_string(seed)},
              {"--save", save()},
              {"--replay", kReplayDir + replay},
              {"--log-file", log()},
              {"--commit-log", commits()}})
            all.insert(all.end(), {option, value});
        return all;
    }
};

inline nlohmann::json readAssetJson(const std::string& relative) {
    std::ifstream in(std::string(RAGROOM_SOURCE_ASSETS) + "/" + relative);
    return nlohmann::json::parse(in);
}

// The number `field` of the first component of `type` in a scene or object node, depth first.
inline std::optional<long long> componentNumber(const nlohmann::json& node, const std::string& type,
                                                const std::string& field) {
    if (node.is_object() && node.value("type", "") == type && node.contains(field))
        return node[field].get<long long>();
    if (!node.is_object() && !node.is_array()) return std::nullopt;
    for (const auto& child : node)
        if (const auto found = componentNumber(child, type, field)) return found;
    return std::nullopt;
}

inline long long templateNumber(const std::string& templateName, const std::string& type,
                                const std::string& field) {
    return componentNumber(readAssetJson("templates/" + templateName + ".json"), type, field).value_or(-1);
}
