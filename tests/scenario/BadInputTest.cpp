// Bad input given to the real program: broken scene and template files, damaged save files and
// buttons that pass a slot that does not exist. The program either refuses cleanly (a non-zero
// exit and the loader's message on stderr) or plays on safely; it never dies by a signal.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <thread>

#include "scenario/ArenaRun.h"
#include "scenario/AssetsCopy.h"
#include "support/GameLog.h"
#include "support/GameProcess.h"
#include "support/SaveFile.h"

namespace {

using nlohmann::json;

// Relative to the assets folder. The expected messages start with it too, since the loader names
// the file this way.
const std::string kArena = "scenes/arena.json";

// A run of 30 frames, half a second of game time, on the copied assets and with its save in a
// folder of its own. Scene 1 is the arena.
std::vector<std::string> headlessArena(const AssetsCopy& assets, const TempDir& dir, int scene = 1) {
    return {"--scene",  std::to_string(scene), "--headless", "--frames",         "30", "--dt", "0.0166667",
            "--assets", assets.dir(),          "--save",     dir.file("save.db")};
}

// Edits the arena in the copy and returns the message the loader must give for it.
using SceneBreaker = std::function<std::string(AssetsCopy&)>;

// The edit builds the expected message from the document it has just changed, so the indexes in
// the JSON path match the file written afterwards. Nodes found inside the edit point into `arena`
// and must not be kept beyond it.
std::string editArena(AssetsCopy& assets, const std::function<std::string(json&)>& edit) {
    json arena = assets.readJson(kArena);
    const std::string expected = edit(arena);
    assets.writeJson(kArena, arena);
    return expected;
}

// `what` names the row in a failure, and breakIt damages the copy and returns the text to look for
// on stderr. `scene` differs from 1 only in the row about the build list's range.
struct BrokenScene {
    const char* what;
    SceneBreaker breakIt;
    int scene = 1;
};

// Half of a JSON object never closes its outer brace, so the parser must fail. The returned text
// stops at "syntax error" and leaves out the position, which moves whenever the file changes.
std::string cutInHalf(AssetsCopy& assets, const std::string& file) {
    const std::string text = assets.readText(file);
    assets.writeText(file, text.substr(0, text.size() / 2));
    return file + ": syntax error";
}

// Each row breaks one thing in an otherwise working copy, so the message can only come from that.
// Where a message holds a JSON path, it is built from the node found by name and not written out,
// so adding objects to the arena does not upset the row.
const BrokenScene kBrokenScenes[] = {
    {"a syntax error", [](AssetsCopy& a) { return cutInHalf(a, kArena); }},
    {"an unknown script",
     [](AssetsCopy& a) {
         return editArena(a, [](json& arena) {
             SceneNode target = AssetsCopy::find(arena, "Target");
             (*target.node)["components"].push_back({{"type", "Teleporter"}});
             // Taken after the push, so it is the index of the new component: with four components
             // before, the size is now 5 and the path ends in /components/4/type.
             const size_t last = (*target.node)["components"].size() - 1;
             return kArena + ": " + target.jsonPath + "/components/" + std::to_string(last) +
                    "/type: unknown script or component \"Teleporter\"";
         });
     }},
    {"a field of the wrong type",
     [](AssetsCopy& a) {
         return editArena(a, [](json& arena) {
             const SceneNode health = AssetsCopy::component(AssetsCopy::find(arena, "Target"), "PlayerKick");
             (*health.node)["maxHealth"] = "lots";
             return kArena + ": " + health.jsonPath + "/maxHealth: expected an integer, got a string";
         });
     }},
    {"a dangling reference",
     [](AssetsCopy& a) {
         return editArena(a, [](json& arena) {
             // Only the last name of the new path leads nowhere, as the arena does have
             // Canvas/Health.
             const SceneNode health = AssetsCopy::component(AssetsCopy::find(arena, "Target"), "PlayerKick");
             (*health.node)["helth_text"] = "Canvas/Health/Nowhere";
             return kArena + ": " + health.jsonPath + "/helth_text: no object at \"Canvas/Health/Nowhere\"";
         });
     }},
    {"a layer out of range",
     [](AssetsCopy& a) {
         return editArena(a, [](json& arena) {
             const SceneNode head = AssetsCopy::find(arena, "Target/Head");
             (*head.node)["layer"] = 99;
             // 99 is a proper integer, so it passes as a type and only the range can refuse it.
             return kArena + ": " + head.jsonPath + "/layer: layer must be 0 to 15";
         });
     }},
    {"a broken weapon template", [](AssetsCopy& a) { return cutInHalf(a, "templates/knife.json"); }},
    {"objects nested thousands deep",
     [](AssetsCopy& a) {
         // Written as text, level by level. Each box opens an object and an array, so 5000 boxes
         // nest about 10000 brackets deep.
         std::string nested;
         for (int i = 0; i < 5000; ++i) nested += R"({"name": "Box", "children": [)";
         nested += R"({"name": "Last"})";
         // Closes every box opened above, which leaves well-formed JSON whose only fault is its
         // depth.
         for (int i = 0; i < 5000; ++i) nested += "]}";
         a.writeText(kArena, R"({"objects": [)" + nested + "]}");
         // Stops before the limit itself, so a change of the limit does not break this row.
         return kArena + ": nested more than";
     }},
    {"a number too large for a double",
     [](AssetsCopy& a) {
         // Edited as text because a json number cannot carry 1e400: a double ends near 1.8e308,
         // and the library writes an infinite value as null. Only the first maxHealth in the file
         // is replaced.
         const std::string text = a.readText(kArena);
         a.writeText(kArena,
                     std::regex_replace(text, std::regex("\"maxHealth\": *[0-9]+"), "\"maxHealth\": 1e400",
                                        std::regex_constants::format_first_only));
         return kArena + ": unreadable value";
     }},
    {"a missing sprite",
     [](AssetsCopy& a) {
         // The scene still names the sprite and only the file is gone, so the message gives the
         // asset's path and no place in the JSON.
         std::filesystem::remove(a.dir() + "/sprites/arena/crate.svg");
         return std::string("missing asset \"sprites/arena/crate.svg\"");
     }},
    {"a scene index outside the build list",
     [](AssetsCopy&) { return std::string("scene index 99 is not in the build list"); }, 99},
    {"a build list naming a file above the scenes folder",
     [](AssetsCopy& a) {
         // Entry 1 is the scene this run asks for, and the list counts from zero, hence /scenes/1
         // in the message. Read from the scenes folder, the new path leads back to the arena
         // itself, so the step out of the folder is what gets refused, not a missing file.
         json list = a.readJson("scenes/build.json");
         list["scenes"][1] = "../scenes/arena.json";
         a.writeJson("scenes/build.json", list);
         return std::string(
             "scenes/build.json: /scenes/1: a scene file must lie inside the scenes folder: \"../scenes/arena.json\"");
     }},
};

}  // namespace

TEST(BadInput, ABrokenSceneIsRefusedWithItsFileJsonPathAndReason) {
    for (const BrokenScene& c : kBrokenScenes) {
        SCOPED_TRACE(c.what);
        // A fresh copy for each row, so one break does not carry over into the next.
        AssetsCopy assets;
        TempDir dir("ragroom-broken");
        const std::string expected = c.breakIt(assets);
        const GameResult result = runGame(headlessArena(assets, dir, c.scene));
        // exited() keeps a death by signal apart from a refusal, and the code must then be
        // non-zero.
        EXPECT_TRUE(result.exited() && result.exitCode != 0) << result.describe();
        EXPECT_NE(result.err.find(expected), std::string::npos) << "expected \"" << expected << "\" in:\n"
                                                                << result.err;
    }
}

namespace {

// `write` creates the save at the given path before the game has ever run there.
struct DamagedSave {
    const char* what;
    std::function<void(const std::string& path)> write;
};

// Binary mode keeps the bytes exact. The temporary stream closes at the end of the statement, so
// the file is complete before the game starts.
void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A file that does not exist reads as an empty string. The test with two games relies on this
// while it waits for a log that may not be there yet.
std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Opening creates the database if there is none. It is closed before returning because a caller
// reads the file's bytes straight afterwards. ASSERT works here since the function returns void.
void runSql(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// Three depths of damage: a file that is no database, a database with its end missing, and a sound
// database whose table has the wrong columns.
const DamagedSave kDamagedSaves[] = {
    {"garbage bytes",
     [](const std::string& path) {
         std::string garbage;
         // The formula gives the same bytes on every run, from 0 to 250: i = 0 gives 13, and i = 1
         // gives 7932 % 251 = 151.
         for (int i = 0; i < 3000; ++i) garbage.push_back(static_cast<char>((i * 7919 + 13) % 251));
         writeBytes(path, garbage);
     }},
    {"a save cut short",
     [](const std::string& path) {
         // The page size has to be set before the first table is created. The recursion runs from
         // 0 to 400, so 401 rows spread over several pages of 1 KB.
         runSql(
             path,
             "PRAGMA page_size = 1024; CREATE TABLE store(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value);"
             "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 400) "
             "INSERT INTO store SELECT 'BuyPers' || i, 'string', '' FROM n;");
         // The first third keeps the header but loses pages the header still counts, so the file
         // looks like a database until it is read further.
         const std::string whole = readBytes(path);
         writeBytes(path, whole.substr(0, whole.size() / 3));
     }},
    {"a store table with other columns",
     [](const std::string& path) {
         runSql(path,
                "CREATE TABLE store(name TEXT, amount INTEGER); INSERT INTO store VALUES ('money', 5);");
     }},
};

}  // namespace

TEST(BadInput, ADamagedSaveIsMovedAsideUntouchedAndTheArenaPlaysOnAFreshOne) {
    for (const DamagedSave& c : kDamagedSaves) {
        SCOPED_TRACE(c.what);
        TempDir dir("ragroom-damaged");
        const ArenaRun run{dir, "one_knife.jsonl", 150, 1};
        c.write(run.save());
        // Read before the game runs, to compare with the file that was moved aside.
        const std::string damagedBytes = readBytes(run.save());

        const GameResult result = runGame(run.args());
        ASSERT_TRUE(result.exited() && result.exitCode == 0) << result.describe();
        const std::vector<std::string> log = readLogLines(run.log());
        EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& l) {
            return l.find("is damaged") != std::string::npos && l.find("moved it to") != std::string::npos;
        })) << "no log line says the save was damaged and moved";

        std::vector<std::string> aside;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
            const std::string name = entry.path().filename().string();
            // SQLite's -wal and -shm files may lie beside the moved database and are skipped, so
            // the count is of saves alone.
            if (name.starts_with("save.db.damaged-") && !name.ends_with("-wal") && !name.ends_with("-shm"))
                aside.push_back(entry.path().string());
        }
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(readBytes(aside[0]), damagedBytes) << "the damaged file must be kept as it was found";

        // Opened only after the game has exited. A sound file with money in it shows that the run
        // went on saving after the move.
        const SaveFile fresh(run.save());
        EXPECT_EQ(fresh.integrityCheck(), "ok");
        EXPECT_GT(fresh.intOr("money", 0), 0) << "the knife's coins of this run were not saved";
    }
}

TEST(BadInput, SlotButtonsPassingASlotThatDoesNotExistAreLoggedAndChangeNothing) {
    AssetsCopy assets;
    json arena = assets.readJson(kArena);
    for (const char* button :
         {"Canvas/Inventory/Weapons/Slot0", "Canvas/Inventory/Guns/GunSlot0", "Canvas/Inventory/Tabs/Tab0"}) {
        const SceneNode slot = AssetsCopy::find(arena, button);
        // component() dereferences the node, so a button that was renamed or moved has to stop the
        // test here.
        ASSERT_TRUE(slot.node) << button;
        (*AssetsCopy::component(slot, "UiButton").node)["onClick"][0]["arg"] = 42;
    }
    assets.writeJson(kArena, arena);

    // Slot0 (42), then a tap: the knife of slot 0 is still chosen. Tab0 (42), then Slot6 on the
    // weapon page, which is still shown: the rocket. GunSlot0 (42) on the gun page, then a tap:
    // still weapon mode, so a rocket flies. Each press on a button spawns the weapon chosen by then
    // under it too, as a player's does: knives under Slot0 and Tab0, rockets under Slot6, Tab2 and
    // GunSlot0, and the rockets knock the target out.
    TempDir dir("ragroom-slots");
    const ArenaRun run{dir, "bad_slots.jsonl", 300, 1};
    std::vector<std::string> args = run.args();
    // Added to the run's usual arguments, so the game loads the changed arena while the save and
    // logs stay in `dir`.
    args.insert(args.end(), {"--assets", assets.dir()});
    const GameResult result = runGame(args);
    ASSERT_TRUE(result.exited() && result.exitCode == 0) << result.describe();

    const std::vector<std::string> log = readLogLines(run.log());
    for (const char* said : {"weapon slot 42", "tab 42", "gun slot 42"})
        EXPECT_TRUE(std::any_of(log.begin(), log.end(),
                                [&](const std::string& l) { return l.find(said) != std::string::npos; }))
            << "nothing in the log about " << said;
    // One line for each spawn: two for the taps beside the buttons, and five for the presses on
    // Slot0, Tab0, Slot6, Tab2 and GunSlot0.
    EXPECT_EQ(countLines(log, "ОГОНЬ1"), 2 + 5);
    for (const std::string& line : log) EXPECT_EQ(line.find("not on screen"), std::string::npos) << line;

    const long long knife = templateNumber("knife", "WeaponKick", "scoreDecrease");
    const long long rocket = templateNumber("rocket", "WeaponKick", "scoreDecrease");
    // Read from the source arena, which still holds for the copy because only button arguments
    // were changed there. A number that cannot be found becomes -1.
    const long long deathBonus =
        componentNumber(readAssetJson("scenes/arena.json"), "PlayerKick", "scoreDecrease").value_or(-1);
    const std::vector<CommitRecord> commits = readCommitLog(run.commits());
    bool knifePaidFirst = false, rocketPaidLater = false;
    int bonuses = 0;
    for (const Payout& p : payouts(log)) {
        // A payout of this size counts as the death bonus only once a rocket has paid. Before that
        // it must match a weapon like every other payout.
        if (p.coins == deathBonus && rocketPaidLater) {
            ++bonuses;
            continue;
        }
        EXPECT_TRUE(p.coins == knife || p.coins == rocket)
            << p.coins << " coins: some other weapon was spawned";
        // The replay's first two seconds belong to the knife. 2.0 / 0.0166667 is just under 120
        // and the cast cuts it to 119, so frame 118 is still before the rocket and frame 119 is
        // not.
        const bool beforeRocket =
            firstFrameWith(commits, p.balance) < static_cast<long long>(2.0 / 0.0166667);
        knifePaidFirst |= beforeRocket && p.coins == knife;
        rocketPaidLater |= !beforeRocket && p.coins == rocket;
    }
    EXPECT_TRUE(knifePaidFirst);
    EXPECT_TRUE(rocketPaidLater);
    // The target dies once, so a second bonus would be a double payment. No bonus passes as well.
    EXPECT_LE(bonuses, 1);
}

// Values no run can use are refused before anything starts, with a message naming the option; a
// replay that cannot be read stops the game cleanly, sanitizer-clean, from the menu scene too.
TEST(BadInput, CommandLineValuesThatMakeNoSenseAreRefusedCleanly) {
    TempDir dir("ragroom-args");
    // The object breaks off after its second key on the first line, which is why the message
    // expected below reads "broken.jsonl:1:".
    std::ofstream(dir.file("broken.jsonl")) << "{\"t\": 0.5, \"pointer\": \n";
    struct Case {
        std::vector<std::string> args;
        const char* said;
    };
    // 1e30 is finite, so it gets past the check that stops nan and has to fail on the range. For
    // --frames the lowest value allowed is -1, which makes -2 the first one refused.
    const std::vector<Case> cases = {
        {{"--now", "nan"}, "--now: not a finite number: nan"},
        {{"--now", "1e30"}, "--now: Value 1e30 not in range"},
        {{"--dt", "nan"}, "--dt: not a finite number: nan"},
        {{"--dt", "0.5"}, "--dt: a frame takes at most 0.1 s (5 physics steps of 0.02 s), not 0.5"},
        {{"--frames", "-2"}, "--frames: Value -2 not in range -1"},
        {{"--replay", dir.path().string()}, "--replay: names a directory, not a file"},
        {{"--replay", dir.file("missing.jsonl")}, "missing.jsonl: cannot read the replay"},
        {{"--replay", dir.file("broken.jsonl")}, "broken.jsonl:1:"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{"--scene", "0", "--headless", "--frames", "5", "--save", dir.file("save.db")};
        // Added after the defaults, so the row with --frames gives that option twice, and the bad
        // second value must still be reported.
        args.insert(args.end(), c.args.begin(), c.args.end());
        const GameResult result = runGame(args);
        SCOPED_TRACE(c.said);
        EXPECT_TRUE(result.exited() && result.exitCode != 0) << result.describe();
        EXPECT_NE(result.err.find(c.said), std::string::npos) << result.err;
        // A sanitizer report also ends in a non-zero exit, which the check above would accept as a
        // refusal, so it is ruled out separately.
        EXPECT_EQ(result.err.find("Sanitizer"), std::string::npos) << result.err;
    }
}

// One game per save: a second copy started on the same file says so and leaves it alone.
TEST(BadInput, ASecondGameOnTheSameSaveRefusesWithAClearMessage) {
    TempDir dir("ragroom-twice");
    const std::string save = dir.file("save.db");
    // 100000 frames are about 1667 seconds of game time, to keep the first game busy while the
    // second one starts.
    GameProcess first({"--scene", "0", "--headless", "--frames", "100000", "--dt", "0.0166667", "--save", save,
                       "--log-file", dir.file("first.txt")});
    // Looks at the log every 50 ms for up to a minute. The second game may start only after the
    // first has loaded its scene, or the two would race for the save.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < until &&
           readBytes(dir.file("first.txt")).find("scene 0 loaded") == std::string::npos)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // Had the first game ended or failed to start, the second would find the save free and the
    // test would prove nothing.
    ASSERT_TRUE(first.running());

    const GameResult second = runGame({"--scene", "0", "--headless", "--frames", "5", "--save", save});
    // Exit code 3 tells this refusal apart from other failures, which the tests above accept with
    // any non-zero code.
    EXPECT_TRUE(second.exited() && second.exitCode == 3) << second.describe();
    EXPECT_NE(second.err.find("is in use by another copy of Ragroom"), std::string::npos) << second.err;
    EXPECT_TRUE(first.running()) << "the first game plays on";
}
