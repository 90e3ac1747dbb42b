#pragma once
// A headless run of the real game from the menu into the arena, with scripted ads, driven by a
// replay written by the test itself, on a save file that the test may fill first. The replay's
// first event opens the arena from the menu, so the ad service of the menu scene is there.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "scenario/ArenaRun.h"
#include "support/GameLog.h"
#include "support/GameProcess.h"
#include "support/SaveFile.h"

// The numbers of an array field of the first component of `type` in the arena scene, so that
// expectations follow the scene's prices instead of copying them.
inline std::vector<long long> arenaNumbers(const std::string& type, const std::string& field) {
    std::vector<long long> out;
    std::function<bool(const nlohmann::json&)> find = [&](const nlohmann::json& node) {
        if (node.is_object() && node.value("type", "") == type && node.contains(field)) {
            for (const auto& v : node[field]) out.push_back(v.get<long long>());
            return true;
        }
        if (node.is_object() || node.is_array())
            for (const auto& child : node)
                if (find(child)) return true;
        return false;
    };
    find(readAssetJson("scenes/arena.json"));
    return out;
}

struct SeedRow {
    std::string key;
    std::variant<int, std::string> value;  // a presence key holds ""
};

// Writes rows into the save file as another program would, through the sqlite3 C API, in the
// store's own table layout.
inline void seedSave(const std::string& path, const std::vector<SeedRow>& rows) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "CREATE TABLE IF NOT EXISTS store(key TEXT PRIMARY KEY, kind TEXT NOT NULL "
                           "CHECK (kind IN ('int','float','string')), value)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK)
        << sqlite3_errmsg(db);
    sqlite3_stmt* insert = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO store(key, kind, value) VALUES (?, ?, ?)", -1,
                                 &insert, nullptr),
              SQLITE_OK);
    for (const SeedRow& row : rows) {
        sqlite3_bind_text(insert, 1, row.key.c_str(), -1, SQLITE_TRANSIENT);
        if (const int* number = std::get_if<int>(&row.value)) {
            sqlite3_bind_text(insert, 2, "int", -1, SQLITE_STATIC);
            sqlite3_bind_int(insert, 3, *number);
        } else {
            sqlite3_bind_text(insert, 2, "string", -1, SQLITE_STATIC);
            sqlite3_bind_text(insert, 3, std::get<std::string>(row.value).c_str(), -1, SQLITE_TRANSIENT);
        }
        EXPECT_EQ(sqlite3_step(insert), SQLITE_DONE) << sqlite3_errmsg(db);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_close(db);
}

struct UnlockRun {
    TempDir dir{"ragroom-unlocks"};
    std::vector<std::string> log;

    std::string save() const { return dir.file("save.db"); }

    // Plays `events` (replay lines after the one that opens the arena, unless the events open it
    // themselves) for `seconds` of game time.
    void play(const std::vector<std::string>& events, double seconds, bool opensArena = true) {
        const std::string replay = dir.file("replay.jsonl");
        {
            std::ofstream out(replay);
            if (opensArena)
                out << R"({"t": 0.1, "button": "PlayArena"})"
                    << "\n";
            for (const std::string& e : events) out << e << "\n";
        }
        const std::vector<std::string> args{"--scene",
                                            "0",
                                            "--headless",
                                            "--frames",
                                            std::to_string(static_cast<long>(seconds * 60)),
                                            "--dt",
                                            "0.0166667",
                                            "--ads",
                                            "scripted",
                                            "--save",
                                            save(),
                                            "--replay",
                                            replay,
                                            "--log-file",
                                            dir.file("log.txt")};
        const GameResult result = runGame(args);
        ASSERT_TRUE(result.exited() && result.exitCode == 0) << result.describe();
        log = readLogLines(dir.file("log.txt"));
    }

    long long number(const std::string& key, long long fallback = -1) const {
        return SaveFile(save()).intOr(key, fallback);
    }
    bool has(const std::string& key) const { return SaveFile(save()).row(key).has_value(); }
    std::vector<SaveRow> rows() const { return SaveFile(save()).rows(); }
    long logged(const std::string& line) const { return countLines(log, line); }
    bool mentions(const std::string& part) const {
        for (const std::string& line : log)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    // The replay could press the button: it was on screen, not under a panel or hidden.
    bool pressed(const std::string& button) const {
        return !mentions("\"" + button + "\" on screen") && !mentions("\"" + button + "\" is not on screen") &&
               !mentions("\"" + button + "\" is covered");
    }
};

// Replay lines, times in seconds.
inline std::string press(double t, const std::string& button) {
    return R"({"t": )" + std::to_string(t) + R"(, "button": ")" + button + R"("})";
}
inline std::string ad(double t, const std::string& outcome) {
    return R"({"t": )" + std::to_string(t) + R"(, "ad": ")" + outcome + R"("})";
}
// A tap on the arena beside the target: the selected weapon is thrown from there.
inline std::vector<std::string> throwAt(double t) {
    return {R"({"t": )" + std::to_string(t) + R"(, "pointer": "down", "x": 460, "y": 300})",
            R"({"t": )" + std::to_string(t + 0.05) + R"(, "pointer": "up", "x": 460, "y": 300})"};
}
