/*
 * Runs SaveStore against real SQLite files and compares what it returns with what a second
 * connection, a raw byte read or a later store finds on disk. A typical test fills one store,
 * brings its changes to the file by a commit, a hand-off or the destructor, then opens the path
 * again; the first store must be closed by then, since a path in use is refused to a second store.
 * Faults come from outside, as held locks, broken files, unusable paths and a killed child
 * process, and the recent log lines show how the store judged them.
 */
#include "platform/store/SaveStore.h"

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/core/Log.h"
#include "platform/store/SqliteMemory.h"

namespace {

namespace fs = std::filesystem;
using plat::Log;
using plat::SaveStore;
using namespace std::string_literals;

// A missing file reads as an empty string, which lets the damage test compare WAL files that may
// not exist.
std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The temporary stream closes at the end of the statement, so the bytes can be read or opened as
// soon as this returns.
void writeBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Matches a part of one line, not text spread over several. The log must have been cleared
// beforehand, or a line from an earlier case could satisfy the check.
bool logHas(const std::string& part) {
    for (const auto& line : Log::recentLines())
        if (line.find(part) != std::string::npos) return true;
    return false;
}

// A second connection to the file, the way a support person or another tool would see it.
class Sql {
public:
    // SQLite creates a missing database on the first write, so tests also use this to build a file
    // by hand before a store opens it.
    explicit Sql(const fs::path& path) { sqlite3_open(path.c_str(), &db_); }
    ~Sql() { sqlite3_close(db_); }
    // A copy would hold the same handle, and the second destructor would close it again.
    Sql(const Sql&) = delete;
    Sql& operator=(const Sql&) = delete;

    void exec(const std::string& sql) {
        char* error = nullptr;
        // ASSERT returns from this helper alone; the calling test goes on with the failure
        // recorded.
        ASSERT_EQ(sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << sql << ": " << error;
    }
    // Every row as text, NULL as "NULL".
    std::vector<std::vector<std::string>> rows(const std::string& sql) {
        std::vector<std::vector<std::string>> out;
        sqlite3_stmt* stmt = nullptr;
        // EXPECT is used because ASSERT cannot return from a function with a result. After a
        // failed prepare the statement is null, the first step yields no row, and the caller gets
        // an empty list.
        EXPECT_EQ(sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr), SQLITE_OK) << sqlite3_errmsg(db_);
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            auto& row = out.emplace_back();
            for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
                // SQLite converts numbers to text here, so -3 comes back as "-3". The text has to
                // be fetched before its byte count, which then measures that text and keeps inner
                // NUL bytes.
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, c));
                row.push_back(text ? std::string(text, sqlite3_column_bytes(stmt, c)) : "NULL");
            }
        }
        // sqlite3_close refuses a connection with statements left over, and an unfinished read
        // would hold back a checkpoint.
        sqlite3_finalize(stmt);
        return out;
    }
    std::string one(const std::string& sql) {
        const auto all = rows(sql);
        return all.empty() || all[0].empty() ? "<none>" : all[0][0];
    }

private:
    sqlite3* db_ = nullptr;
};

// Gives each test a folder of its own and an empty log. Tests that run several cases in a loop
// have to repeat that reset themselves, since SetUp runs once per test.
class SaveStoreTest : public testing::Test {
protected:
    void SetUp() override {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps test runs side by side out of each other's folders, and the test
        // name does the same for tests within one run.
        dir_ = fs::temp_directory_path() / ("ragroom-savestore-" + std::to_string(getpid()) + "-" + info->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        Log::clearRecent();
    }
    // Runs after the test body, when its local stores and connections are already closed.
    void TearDown() override { fs::remove_all(dir_); }

    std::string savePath() const { return (dir_ / "save.db").string(); }

    fs::path dir_;
};

// Bit-exact comparison, so -0.0f and NaN are told apart from their look-alikes.
void expectSame(const SaveStore& store, const std::string& key, const SaveStore::Value& want) {
    SCOPED_TRACE("key " + key);
    ASSERT_TRUE(store.hasKey(key));
    if (const auto* i = std::get_if<int32_t>(&want)) {
        // None of the cases holds 12345, so a fallback returned in place of the stored number
        // shows up as a mismatch.
        EXPECT_EQ(store.getInt(key, 12345), *i);
    } else if (const auto* f = std::get_if<float>(&want)) {
        // NaN differs from itself, so it is checked by kind and its exact bits are left open.
        // Other floats are compared by bits, as == would take -0.0f for 0.0f.
        const float got = store.getFloat(key, 12345.0f);
        if (std::isnan(*f))
            EXPECT_TRUE(std::isnan(got)) << got;
        else
            EXPECT_EQ(std::bit_cast<uint32_t>(got), std::bit_cast<uint32_t>(*f)) << got << " vs " << *f;
    } else {
        EXPECT_EQ(store.getString(key, "fallback"), std::get<std::string>(want));
    }
}

TEST_F(SaveStoreTest, EveryKindRoundTripsExactlyThroughTheFile) {
    // Edge values for each kind, with keys that would break SQL built by pasting strings together.
    // The s suffix matters: "a\0b"s holds three bytes, while a plain literal would end at the NUL.
    // NaN is special as well, because SQLite turns a bound NaN into NULL.
    const std::vector<std::pair<std::string, SaveStore::Value>> cases = {
        {"int.zero", int32_t{0}},
        {"int.negative", int32_t{-42}},
        {"int.min", std::numeric_limits<int32_t>::min()},
        {"int.max", std::numeric_limits<int32_t>::max()},
        {"float.tenth", 0.1f},
        {"float.third", 1.0f / 3.0f},
        {"float.negative_zero", -0.0f},
        {"float.denorm_min", std::numeric_limits<float>::denorm_min()},
        {"float.min_normal", FLT_MIN},
        {"float.max", FLT_MAX},
        {"float.lowest", std::numeric_limits<float>::lowest()},
        {"float.inf", std::numeric_limits<float>::infinity()},
        {"float.minus_inf", -std::numeric_limits<float>::infinity()},
        {"float.nan", std::numeric_limits<float>::quiet_NaN()},
        {"string.empty_marks_presence", ""s},
        {"string.inner_nul", "a\0b"s},
        {"string.unicode", "h\u00e9llo \u2603"s},
        {"it's \"quoted\"'); DROP TABLE store;--", "still here"s},
        {"", "empty key"s},
    };
    {
        SaveStore store;
        ASSERT_TRUE(store.open(savePath()));
        for (const auto& [key, value] : cases) {
            // A variant holds one alternative at a time, so exactly one of these three setters
            // runs for a case.
            if (const auto* i = std::get_if<int32_t>(&value)) store.setInt(key, *i);
            if (const auto* f = std::get_if<float>(&value)) store.setFloat(key, *f);
            if (const auto* s = std::get_if<std::string>(&value)) store.setString(key, *s);
        }
    }  // the destructor commits

    SaveStore reopened;
    ASSERT_TRUE(reopened.open(savePath()));
    // An empty path means the file was accepted as it stood. Otherwise the store would have
    // started on a fresh file.
    EXPECT_TRUE(reopened.movedAsidePath().empty());
    for (const auto& [key, value] : cases) expectSame(reopened, key, value);

    // entries() must come back in plain byte order of the keys. The empty key sorts first, and
    // "int.zero" comes before the key starting with "it's", since 'n' is less than 't'.
    std::vector<std::string> keys;
    for (const auto& entry : reopened.entries()) keys.push_back(entry.key);
    std::vector<std::string> wanted;
    for (const auto& [key, value] : cases) wanted.push_back(key);
    std::sort(wanted.begin(), wanted.end());
    EXPECT_EQ(keys, wanted);
}

TEST_F(SaveStoreTest, DefaultsKindChangesAndDeletes) {
    {
        SaveStore store;
        ASSERT_TRUE(store.open(savePath()));
        // Without a default argument a missing key reads as 0, 0.0f or the empty string, and
        // asking for it does not create it.
        EXPECT_EQ(store.getInt("missing"), 0);
        EXPECT_EQ(store.getFloat("missing"), 0.0f);
        EXPECT_EQ(store.getString("missing"), "");
        EXPECT_EQ(store.getInt("missing", -7), -7);
        EXPECT_FALSE(store.hasKey("missing"));

        // Numeric text converts on reading: "12" gives 12 and 12.0f in place of the defaults,
        // while "Ann" is no number and gives the default -1.
        store.setString("coins", "12");
        EXPECT_EQ(store.getInt("coins", -1), 12) << "a number of another kind is still that number";
        EXPECT_EQ(store.getFloat("coins", 2.5f), 12.0f);
        store.setString("name", "Ann");
        EXPECT_EQ(store.getInt("name", -1), -1);
        store.deleteKey("name");
        store.setInt("coins", 12);  // a new kind replaces the old value
        // The conversion does not run the other way: an int asked for as a string yields the
        // default.
        EXPECT_EQ(store.getString("coins", "none"), "none");
        EXPECT_EQ(store.getInt("coins"), 12);

        store.setFloat("volume", 0.5f);
        store.setInt("gone", 1);
        // Puts "gone" on file first, so that the delete after it has a real row to remove.
        store.save();
        store.deleteKey("gone");
        store.commitIfChanged();

        // Deleting an unknown key must not count as a change, or each such call would cause a
        // needless write.
        store.deleteKey("never-there");
        EXPECT_FALSE(store.hasPendingChanges());
    }
    SaveStore reopened;
    ASSERT_TRUE(reopened.open(savePath()));
    // "gone" must be missing here. Had its delete stayed in memory, the row saved earlier would
    // come back.
    EXPECT_EQ(reopened.entries(), (std::vector<SaveStore::Entry>{{"coins", int32_t{12}}, {"volume", 0.5f}}));
    EXPECT_EQ(Sql(savePath()).one("SELECT kind FROM store WHERE key = 'coins'"), "int");
}

// Keys that come and go reuse the nodes of keys that went, under another name and in another
// place of the order: every commit must still write exactly the keys that changed, by their names.
TEST_F(SaveStoreTest, KeysThatComeAndGoAreWrittenUnderTheirOwnNames) {
    SaveStore store;
    ASSERT_TRUE(store.open(savePath()));
    // Too long for the buffer inside a std::string, so this key keeps its text on the heap and
    // covers the other way a name can be held.
    const std::string longKey = "a key much longer than any short string";
    store.setInt("Damage", 5);
    store.setString(longKey, "long");
    store.setInt("money", 1);
    store.commitIfChanged();
    // Two keys leave in one commit, so two nodes are free for the new keys that follow. "Damage"
    // sorted first, whereas "zeta" will sort last, which moves a reused node to the other end of
    // the order.
    store.deleteKey("Damage");
    store.deleteKey(longKey);
    store.commitIfChanged();
    store.setInt("zeta", 26);  // takes a node a deleted key left
    store.setInt("alpha", 1);
    store.setInt("money", 2);
    store.commitIfChanged();
    // A name deleted two commits ago returns while "zeta" leaves, so one commit has to write a row
    // and remove another.
    store.setInt("Damage", 7);
    store.deleteKey("zeta");
    store.commitIfChanged();
    const std::vector<SaveStore::Entry> want{{"Damage", int32_t{7}}, {"alpha", int32_t{1}}, {"money", int32_t{2}}};
    // Memory, the file as seen by another connection, and a reopened store must all agree. A
    // change written under a stale name would leave memory right and the file wrong.
    EXPECT_EQ(store.entries(), want);
    EXPECT_EQ(Sql(savePath()).rows("SELECT key, value FROM store ORDER BY key"),
              (std::vector<std::vector<std::string>>{{"Damage", "7"}, {"alpha", "1"}, {"money", "2"}}));
    store.close();
    SaveStore reopened;
    ASSERT_TRUE(reopened.open(savePath()));
    EXPECT_EQ(reopened.entries(), want);
}

// SQLite's memory comes from a region of the program; once it is used up, SQLite is served from the
// heap, and a commit made then must reach the file like any other.
TEST_F(SaveStoreTest, ACommitAfterSqlitesRegionIsUsedUpStillReachesTheFile) {
    ASSERT_TRUE(plat::SqliteMemory::installed()) << "SQLite started before its memory was set up";
    SaveStore store;
    ASSERT_TRUE(store.open(savePath()));
    store.setInt("money", 10);
    store.commitIfChanged();
    // Holds the blocks that fill the region. They stay allocated until the commit below is done,
    // so that SQLite has to work with the region still full.
    std::vector<void*> filler;
    // The loop below allocates blocks of 200 KiB until this counter moves, which means the last
    // block came from the heap.
    const uint64_t fallbacksBefore = plat::SqliteMemory::heapFallbacks();
    while (plat::SqliteMemory::heapFallbacks() == fallbacksBefore) filler.push_back(sqlite3_malloc(200 * 1024));
    // The loop stopped at a block of 200 KiB that no longer fitted, so the check allows up to 256
    // KiB of the region to be unused.
    EXPECT_GE(plat::SqliteMemory::regionBytesUsed() + 256 * 1024, plat::SqliteMemory::kRegionBytes);
    // Fifty values of 300 bytes give the commit enough to write that it needs memory of its own.
    // Key 49 is filled with 'x', as 49 % 26 is 23 and 'a' + 23 is 'x'.
    for (int i = 0; i < 50; ++i) store.setString("key " + std::to_string(i), std::string(300, static_cast<char>('a' + i % 26)));
    store.setInt("money", 11);
    store.commitIfChanged();
    EXPECT_FALSE(store.writesFailing());
    for (void* block : filler) sqlite3_free(block);
    store.close();
    SaveStore reopened;
    ASSERT_TRUE(reopened.open(savePath()));
    EXPECT_EQ(reopened.getInt("money"), 11);
    EXPECT_EQ(reopened.getString("key 49"), std::string(300, 'x'));
    // Fifty numbered keys and "money".
    EXPECT_EQ(reopened.entries().size(), 51u);
}

TEST_F(SaveStoreTest, CommitsOnlyWhatChangedAndCheckpointEmptiesTheWal) {
    SaveStore store;
    ASSERT_TRUE(store.open(savePath()));
    // data_version changes for a connection when some other connection commits. It can be compared
    // only between reads on the same connection, so this one stays open for the whole test.
    Sql other(savePath());
    const auto version = [&] { return other.one("PRAGMA data_version"); };
    const auto walSize = [&] { return fs::file_size(savePath() + "-wal"); };

    const std::string start = version();
    store.commitIfChanged();
    EXPECT_EQ(version(), start) << "a commit with nothing dirty wrote to the file";

    store.setInt("a", 1);
    store.setString("b", "two");
    EXPECT_TRUE(store.hasPendingChanges());
    // The setters touch memory alone; another connection sees the old file until the commit.
    EXPECT_EQ(other.one("SELECT count(*) FROM store"), "0") << "writes must wait for the commit";
    store.commitIfChanged();
    EXPECT_FALSE(store.hasPendingChanges());
    const std::string afterWrite = version();
    EXPECT_NE(afterWrite, start);
    EXPECT_EQ(other.one("SELECT count(*) FROM store"), "2");

    // An unchanged size alone would not prove that nothing was written, since SQLite can reuse
    // space in the WAL. The version check beside it covers that case.
    const auto walBefore = walSize();
    store.commitIfChanged();
    EXPECT_EQ(version(), afterWrite);
    EXPECT_EQ(walSize(), walBefore);

    // With an empty WAL here, the check after the checkpoint would pass without showing anything.
    ASSERT_GT(walBefore, 0u);
    // The second connection has finished its reads by now; an open one could keep the WAL from
    // being emptied.
    store.checkpoint();
    EXPECT_EQ(walSize(), 0u);
    // The rows have to survive the emptying, which shows they were moved into the main file first.
    EXPECT_EQ(other.one("SELECT count(*) FROM store"), "2");
}

TEST_F(SaveStoreTest, FileReadsPlainlyWithTheSqliteShell) {
    {
        SaveStore store;
        ASSERT_TRUE(store.open(savePath()));
        store.setInt("coins", -3);
        store.setFloat("volume", 0.25f);
        store.setString("name", "Bob");
        store.save();
    }
    Sql file(savePath());
    // sqlite_master keeps each CREATE statement as it was written, so even a change of spacing in
    // the schema fails here. The filter on tables leaves out the index SQLite adds for the text
    // primary key.
    EXPECT_EQ(file.rows("SELECT type, name, sql FROM sqlite_master WHERE type = 'table'"),
              (std::vector<std::vector<std::string>>{
                  {"table", "store",
                   "CREATE TABLE store(key TEXT PRIMARY KEY, kind TEXT NOT NULL CHECK (kind IN "
                   "('int','float','string')), value)"},
                  {"table", "set_aside", "CREATE TABLE set_aside(key TEXT, kind TEXT, value, reason TEXT, at TEXT)"}}));
    // The value column has no declared type, so SQLite stores each value in the type it was given.
    // typeof shows that numbers were not written as text.
    EXPECT_EQ(file.rows("SELECT key, kind, typeof(value), value FROM store ORDER BY key"),
              (std::vector<std::vector<std::string>>{{"coins", "int", "integer", "-3"},
                                                     {"name", "string", "text", "Bob"},
                                                     {"volume", "float", "real", "0.25"}}));
    // WAL mode is recorded in the file itself, so a fresh connection finds it without setting it.
    EXPECT_EQ(file.one("PRAGMA journal_mode"), "wal");
}

// The changes of one commit go in together: a held write lock makes the whole commit fail, and the
// same changes are written by the next commit once the lock is gone.
TEST_F(SaveStoreTest, FailedCommitKeepsChangesForTheNextOne) {
    SaveStore store;
    ASSERT_TRUE(store.open(savePath()));
    Sql other(savePath());
    // Takes the write lock at once, not at the first write, while reading stays possible for
    // others.
    other.exec("BEGIN IMMEDIATE");

    // Three calls but two changes: setting and deleting "level" leaves one pending delete, and
    // "name" is the other. This is the count the log line must give.
    store.setInt("level", 4);
    store.deleteKey("level");
    store.setString("name", "Ann");
    store.commitIfChanged();
    EXPECT_TRUE(store.hasPendingChanges());
    EXPECT_TRUE(logHas("save file " + savePath() + ": could not write 2 changes"));

    other.exec("COMMIT");
    store.commitIfChanged();
    EXPECT_FALSE(store.hasPendingChanges());
    // "level" must not turn up as a row, although it was set for a moment before the failed
    // commit.
    EXPECT_EQ(other.rows("SELECT key, value FROM store"), (std::vector<std::vector<std::string>>{{"name", "Ann"}}));
}

// A frame's commit is written on the writer thread. One that fails there is reported at the next
// frame, which keeps its changes pending and tries them again until writing works.
TEST_F(SaveStoreTest, AHandedOffFrameThatFailsIsReportedAndRetriedUntilItIsWritten) {
    SaveStore store;
    ASSERT_TRUE(store.open(savePath()));
    Sql other(savePath());
    // Two frames in a row change the same key, so the later value 2 has to win over the 1 handed
    // off before it.
    store.setInt("money", 1);
    store.handOffFrame();
    store.setInt("money", 2);
    store.setString("name", "Ann");
    store.handOffFrame();
    // Nothing has changed since the last hand-off, yet after this call the handed-off frames must
    // be on file. That is what allows the query below to run without waiting.
    store.commitIfChanged();
    EXPECT_FALSE(store.hasPendingChanges());
    EXPECT_EQ(other.rows("SELECT key, value FROM store ORDER BY key"),
              (std::vector<std::vector<std::string>>{{"money", "2"}, {"name", "Ann"}}));

    other.exec("BEGIN IMMEDIATE");
    store.setInt("money", 3);
    store.deleteKey("name");
    // The hand-off itself cannot tell yet that the lock will make the write fail, so the frame
    // still counts as pending.
    store.handOffFrame();
    EXPECT_TRUE(store.hasPendingChanges());
    store.setInt("level", 4);
    // This hand-off learns of the failure and joins the old changes with the new one: "money", the
    // deleted "name" and "level" make the three in the log.
    store.handOffFrame();
    EXPECT_TRUE(store.writesFailing());
    EXPECT_TRUE(store.hasPendingChanges());
    EXPECT_TRUE(logHas("save file " + savePath() + ": could not write 3 changes"));

    other.exec("COMMIT");
    // Once writing has failed, the retry is complete when the call returns: the flags and the rows
    // are checked straight away.
    store.handOffFrame();
    EXPECT_FALSE(store.writesFailing());
    EXPECT_FALSE(store.hasPendingChanges());
    EXPECT_TRUE(logHas("writing works again"));
    EXPECT_EQ(other.rows("SELECT key, value FROM store ORDER BY key"),
              (std::vector<std::vector<std::string>>{{"level", "4"}, {"money", "3"}}));
}

// The listener follows what the file holds: the keys found when it opens, then what each commit
// wrote, handed off or not.
TEST_F(SaveStoreTest, TheCommitListenerHearsTheOpenedFileThenEveryCommitsChanges) {
    {
        // Prepares a file with one key, without a listener. The scope closes this store before the
        // next one opens the path.
        SaveStore store;
        ASSERT_TRUE(store.open(savePath()));
        store.setInt("money", 5);
    }
    // Declared before the store, and so destroyed after it: the listener writes here by reference
    // and may still be called while the store closes.
    std::vector<std::string> heard;
    SaveStore store;
    // Has to be set before open(), or the report of the keys found in the file would be missed.
    store.setCommitListener([&heard](const SaveStore::Commit& commit) {
        std::string line = commit.opened ? "opened:" : "commit:";
        // A deleted key is printed without touching its value. std::get would throw for another
        // kind, so this test stays with ints.
        for (const SaveStore::Change& change : commit.changes)
            line += " " + change.key + (change.written ? "=" + std::to_string(std::get<int32_t>(change.value)) : " deleted");
        heard.push_back(line);
    });
    ASSERT_TRUE(store.open(savePath()));
    store.setInt("money", 6);
    store.setInt("Damage", 1);
    store.deleteKey("Damage");
    store.handOffFrame();
    store.setInt("money", 7);
    store.commitIfChanged();
    // Changes arrive in key order, not call order, so "Damage" precedes "money". A key set and
    // deleted within one commit is still reported as deleted, and the last commit names just the
    // key it wrote.
    EXPECT_EQ(heard, (std::vector<std::string>{"opened: money=5", "commit: Damage deleted money=6", "commit: money=7"}));
}

// A game killed right after a frame's hand-off still has the frame before it whole on file: the
// hand-off waits until that one is written. Frames of a megabyte keep the writer busy long enough
// that a hand-off that did not wait would lose it.
TEST_F(SaveStoreTest, AKillRightAfterAFramesHandOffKeepsThePreviousFrame) {
    constexpr int kFrames = 5;
    constexpr size_t kBulk = 1u << 20;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // Values run from 1 to 5, then 101 to 105, then 201 to 205, so a row left by an earlier
        // round cannot pass for one of this round.
        const int base = 100 * round;
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The store is created after the fork because threads do not carry over into the child
            // and SQLite connections must not be used across a fork.
            SaveStore store;
            // _exit skips TearDown and the test runner's own ending, so the child cannot delete
            // the folder the parent still needs.
            if (!store.open(savePath())) _exit(2);
            for (int frame = 1; frame <= kFrames; ++frame) {
                store.setInt("money", base + frame);
                // The letter identifies the frame: 'b' for frame 1 up to 'f' for frame 5.
                store.setString("bulk", std::string(kBulk, static_cast<char>('a' + frame)));
                store.handOffFrame();
            }
            // SIGKILL cannot be caught, so no destructor gets to commit what is left. The _exit
            // below would show up as a wrong status.
            kill(getpid(), SIGKILL);
            _exit(3);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child ended with status " << status;
        // Opening the file makes SQLite recover whatever the child left in the WAL.
        Sql file(savePath());
        EXPECT_EQ(file.one("PRAGMA integrity_check"), "ok");
        const int money = std::stoi(file.one("SELECT value FROM store WHERE key = 'money'"));
        // The last hand-off may or may not have been written, but the one before it must be: in
        // round 1 money is 104 or 105.
        EXPECT_GE(money, base + kFrames - 1);
        EXPECT_LE(money, base + kFrames);
        // Both keys have to stem from the same frame. With money at 104 in round 1, the expected
        // text is "e1048576": the letter 'a' + 4 and the full length.
        EXPECT_EQ(file.one("SELECT substr(value, 1, 1) || length(value) FROM store WHERE key = 'bulk'"),
                  std::string(1, static_cast<char>('a' + money - base)) + std::to_string(kBulk))
            << "the frame on file is not whole";
    }
}

TEST_F(SaveStoreTest, ClearAllEmptiesMemoryAndFileAtOnce) {
    SaveStore store;
    ASSERT_TRUE(store.open(savePath()));
    store.setInt("kept", 1);
    store.save();
    // One key is on file and one is only in memory, so clearing has to reach both. No commit
    // follows, as the file must be empty when clearAll() returns.
    store.setInt("pending", 2);

    store.clearAll();
    EXPECT_TRUE(store.entries().empty());
    EXPECT_FALSE(store.hasPendingChanges());
    EXPECT_EQ(Sql(savePath()).one("SELECT count(*) FROM store"), "0");
}

// Rows a hand edit got wrong are dropped one by one; the file itself is fine and stays put.
TEST_F(SaveStoreTest, RowsOfTheWrongKindAreSkippedAndTheRestKept) {
    {
        Sql file(savePath());
        file.exec("CREATE TABLE store(key TEXT PRIMARY KEY, kind TEXT NOT NULL CHECK (kind IN "
                  "('int','float','string')), value)");
        // Without this SQLite would reject the row of kind 'bool', which the table's CHECK does
        // not allow.
        file.exec("PRAGMA ignore_check_constraints = ON");
        // Three good rows and six bad ones. 4294967296 is 2^32, which cut to 32 bits would read as
        // 0, and 1e300 is far beyond the largest float, so both must be refused and not converted.
        file.exec("INSERT INTO store VALUES ('good.int', 'int', 7), ('good.float', 'float', 1.5), "
                  "('good.string', 'string', 'hi'), ('int.as.text', 'int', '12'), "
                  "('int.too.big', 'int', 4294967296), ('float.as.blob', 'float', x'01'), "
                  "('float.too.big', 'float', 1e300), ('string.as.int', 'string', 5), ('mystery', 'bool', 1)");
    }
    SaveStore store;
    ASSERT_TRUE(store.open(savePath()));
    EXPECT_TRUE(store.movedAsidePath().empty());
    EXPECT_EQ(store.entries(), (std::vector<SaveStore::Entry>{
                                   {"good.float", 1.5f}, {"good.int", int32_t{7}}, {"good.string", "hi"s}}));
    for (const char* bad : {"int.as.text", "int.too.big", "float.as.blob", "float.too.big", "string.as.int", "mystery"})
        EXPECT_TRUE(logHas("skipped key \""s + bad + "\"")) << bad;
    EXPECT_FALSE(logHas("is damaged"));
    // What could not be read is kept, out of the way of anything the game writes under those keys.
    store.setInt("int.as.text", 1);
    // Closing commits the new value, so the next connection sees it beside the row set aside.
    store.close();
    Sql file(savePath());
    // quote() keeps the types apart: '12' in quotes is text, X'01' a blob and a bare 4294967296 an
    // integer. The rows must be kept just as they were.
    EXPECT_EQ(file.rows("SELECT key, kind, quote(value) FROM set_aside ORDER BY key"),
              (std::vector<std::vector<std::string>>{{"float.as.blob", "float", "X'01'"},
                                                     {"float.too.big", "float", "1.0e+300"},
                                                     {"int.as.text", "int", "'12'"},
                                                     {"int.too.big", "int", "4294967296"},
                                                     {"mystery", "bool", "1"},
                                                     {"string.as.int", "string", "5"}}));
    // The same key now has its old value in set_aside and the game's new one in store.
    EXPECT_EQ(file.one("SELECT value FROM store WHERE key = 'int.as.text'"), "1");
}

// A balance written with another kind (a hand edit, an older writer) is read as its number, and a
// value that is no number is kept aside before the game's next write replaces it.
TEST_F(SaveStoreTest, ABalanceOfAnotherKindIsReadAsItsNumberOrKeptAside) {
    struct Case {
        const char* kind;
        const char* value;  // SQL literal
        int32_t reads;
        // The part of the log line that follows the key's name.
        const char* logged;
    };
    // The first two read as 1000 and are written back as 1005; "lots" reads as 0 and becomes 5.
    for (const Case& c : {Case{"string", "'1000'", 1000, "holds a string (\"1000\"); read as an int"},
                          Case{"float", "1000.0", 1000, "holds a float (1000); read as an int"},
                          Case{"string", "'lots'", 0, "holds a string (\"lots\") that is no number"}}) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.value);
        // The cases share one SetUp, so each starts by clearing the folder and the log; otherwise
        // an earlier file or line could decide the result.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        Log::clearRecent();
        {
            Sql file(savePath());
            file.exec("CREATE TABLE store(key TEXT PRIMARY KEY, kind TEXT NOT NULL CHECK (kind IN "
                      "('int','float','string')), value)");
            file.exec("INSERT INTO store VALUES ('money', '"s + c.kind + "', " + c.value + ")");
        }
        {
            SaveStore store;
            ASSERT_TRUE(store.open(savePath()));
            const int32_t money = store.getInt("money");
            EXPECT_EQ(money, c.reads);
            EXPECT_TRUE(logHas("save key \"money\" "s + c.logged));
            store.setInt("money", money + 5);
        }
        Sql file(savePath());
        // The write must change the kind to int too, not just the number.
        EXPECT_EQ(file.rows("SELECT kind, value FROM store"), (std::vector<std::vector<std::string>>{{"int", std::to_string(c.reads + 5)}}));
        // The old row is expected in set_aside for all three cases, also for the two whose number
        // could be read.
        EXPECT_EQ(file.one("SELECT kind || ' ' || quote(value) FROM set_aside WHERE key = 'money'"), std::string(c.kind) + " " + c.value);
    }
}

// With no checkpoint between them (no scene load, no pause), thousands of frames' commits must not
// grow the WAL without bound.
TEST_F(SaveStoreTest, TheWalStaysBoundedOverALongScene) {
    SaveStore store;
    ASSERT_TRUE(store.open(savePath()));
    uintmax_t largest = 0;
    for (int frame = 0; frame < 4000; ++frame) {
        for (int k = 0; k < 4; ++k) store.setString("key" + std::to_string(k), std::string(900, static_cast<char>('a' + frame % 26)));
        store.commitIfChanged();
        // Measured after each commit, because a checkpoint may shrink the file again and hide an
        // earlier peak.
        largest = std::max(largest, fs::file_size(savePath() + "-wal"));
    }
    // The checkpoint runs beside the commits, which here write on far faster than frames do; past
    // twice the bound the commit checkpoints by itself.
    const uintmax_t bound = static_cast<uintmax_t>(SaveStore::kWalCheckpointPages * 2 + 16) * (4096 + 24) + 32;
    // The bound follows the WAL format: a header of 32 bytes, then for each page 24 bytes of frame
    // header and 4096 of content. The 16 extra pages leave room for the commit that crosses the
    // limit.
    EXPECT_LE(largest, bound);
    store.close();
    SaveStore reopened;
    ASSERT_TRUE(reopened.open(savePath()));
    // Checkpoints must not lose the newest frame. 3999 % 26 is 21, so the value is made of 'v'.
    EXPECT_EQ(reopened.getString("key0"), std::string(900, static_cast<char>('a' + 3999 % 26)));
}

struct DamagedCase {
    const char* name;
    // Called with a path in an empty folder. It must leave a non-empty file there and close
    // whatever it used to make it.
    std::function<void(const std::string& path)> make;
    const char* reason;  // part of the logged reason
};

TEST_F(SaveStoreTest, DamagedFileIsMovedAsideWithItsBytesAndAFreshOneUsed) {
    const std::vector<DamagedCase> cases = {
        {"random garbage with a stray wal",
         [](const std::string& path) {
             // The fixed seed gives the same garbage in every run.
             std::mt19937 random(7);
             std::string bytes(8192, '\0');
             for (auto& b : bytes) b = static_cast<char>(random());
             writeBytes(path, bytes);
             writeBytes(path + "-wal", bytes.substr(0, 1000));
         },
         "file is not a database"},
        {"truncated save",
         [](const std::string& path) {
             {
                 SaveStore store;
                 ASSERT_TRUE(store.open(path));
                 // Enough rows to fill many pages, so that cutting the file in half takes away
                 // pages the database still refers to.
                 for (int i = 0; i < 300; ++i) store.setString("key" + std::to_string(i), std::string(200, 'x'));
             }
             // All rows must be in the main file before it is cut; a WAL left behind could supply
             // the missing pages.
             ASSERT_FALSE(fs::exists(path + "-wal"));
             fs::resize_file(path, fs::file_size(path) / 2);
         },
         ""},
        {"store table of another shape",
         [](const std::string& path) {
             // A sound database, but without the kind column: the shape of the table alone has to
             // make the store reject it.
             Sql file(path);
             file.exec("CREATE TABLE store(key TEXT PRIMARY KEY, value)");
             file.exec("INSERT INTO store VALUES ('coins', 5)");
         },
         "its store table has the wrong columns: key TEXT PRIMARY KEY, value"},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        Log::clearRecent();
        const std::string path = savePath();
        c.make(path);
        // Both files are read before open(), which moves them away.
        const std::string bytes = readBytes(path);
        const std::string walBytes = readBytes(path + "-wal");
        ASSERT_FALSE(bytes.empty());

        {
            SaveStore store;
            ASSERT_TRUE(store.open(path));
            const std::string moved = store.movedAsidePath();
            // rfind with position 0 tests for a prefix; the rest of the name is left open.
            ASSERT_EQ(moved.rfind(path + ".damaged-", 0), 0u) << moved;
            EXPECT_EQ(readBytes(moved), bytes);
            // The WAL has to move along under the matching name, so that the two still belong
            // together. If there was none, both sides read as empty.
            EXPECT_EQ(readBytes(moved + "-wal"), walBytes);
            EXPECT_TRUE(logHas("save file " + path + " is damaged (" + c.reason));
            EXPECT_TRUE(logHas("); moved it to " + moved + " and started with an empty store"));
            EXPECT_TRUE(store.entries().empty());
            // The fresh store must be usable as well: this key is looked for after the reopen,
            // which must not find damage a second time.
            store.setInt("after", 9);
        }
        SaveStore reopened;
        ASSERT_TRUE(reopened.open(path));
        EXPECT_TRUE(reopened.movedAsidePath().empty());
        EXPECT_EQ(reopened.entries(), (std::vector<SaveStore::Entry>{{"after", int32_t{9}}}));
    }
}

TEST_F(SaveStoreTest, SecondDamagedFileDoesNotOverwriteTheFirst) {
    std::vector<std::string> moved;
    for (const char* garbage : {"first garbage that is no database", "second garbage, also not one"}) {
        // Replaces the fresh database the round before left, so the same path is damaged twice
        // with no wait in between, and the two names must differ all the same.
        writeBytes(savePath(), std::string(garbage) + std::string(600, '!'));
        SaveStore store;
        ASSERT_TRUE(store.open(savePath()));
        moved.push_back(store.movedAsidePath());
    }
    ASSERT_NE(moved[0], moved[1]);
    EXPECT_EQ(readBytes(moved[0]).rfind("first garbage", 0), 0u);
    EXPECT_EQ(readBytes(moved[1]).rfind("second garbage", 0), 0u);
}

// Two copies of the game on one file: the second one must not take the live save for damage.
TEST_F(SaveStoreTest, FileHeldByAnotherConnectionIsLeftAlone) {
    {
        SaveStore store;
        ASSERT_TRUE(store.open(savePath()));
        store.setInt("coins", 3);
    }
    Sql holder(savePath());
    // In WAL mode an exclusive transaction alone still lets others read; the locking mode set
    // first is what shuts them out.
    holder.exec("PRAGMA locking_mode = EXCLUSIVE");
    holder.exec("BEGIN EXCLUSIVE");
    // Taken while the lock is held, so the later comparison shows whether the failed open changed
    // a byte.
    const std::string bytes = readBytes(savePath());

    SaveStore store;
    EXPECT_FALSE(store.open(savePath()));
    EXPECT_TRUE(store.movedAsidePath().empty());
    EXPECT_EQ(readBytes(savePath()), bytes);
    EXPECT_TRUE(logHas("cannot write save file " + savePath()));
    EXPECT_EQ(store.getInt("coins"), 3) << "what could be read is played on";
    EXPECT_TRUE(store.writesFailing());
    holder.exec("COMMIT");
}

// One game per save: a second copy must not play on the same file and overwrite the first's coins.
TEST_F(SaveStoreTest, ASecondGameOnTheSameFileIsRefusedAndTouchesNothing) {
    SaveStore first;
    ASSERT_TRUE(first.open(savePath()));
    first.setInt("money", 17760);
    first.save();

    SaveStore second;
    EXPECT_FALSE(second.open(savePath()));
    EXPECT_TRUE(second.heldByAnotherGame());
    // Unlike a file that is merely locked by another connection, one held by another game is not
    // even read.
    EXPECT_FALSE(second.hasKey("money"));
    // Changes in the refused store stay in its memory, and neither this call nor close() may bring
    // them to the file.
    second.setInt("money", 8880);
    second.close();
    EXPECT_TRUE(logHas("save file " + savePath() + " is in use by another copy of the game"));
    EXPECT_EQ(Sql(savePath()).one("SELECT value FROM store WHERE key = 'money'"), "17760");

    first.close();
    SaveStore later;
    EXPECT_TRUE(later.open(savePath())) << "the lock goes with the game that held it";
    EXPECT_FALSE(later.heldByAnotherGame());
}

// A fault of the path, not of the file: the good save stays where it is, is read, and gets every
// change once the fault is gone.
TEST_F(SaveStoreTest, ADirectoryAtTheWalPathLeavesTheSaveInPlaceAndItIsSavedOnceItGoes) {
    {
        SaveStore store;
        ASSERT_TRUE(store.open(savePath()));
        store.setInt("money", 1000);
    }
    const std::string bytes = readBytes(savePath());
    // SQLite cannot open a directory as its WAL, so writing fails although the save itself is
    // intact.
    fs::create_directory(savePath() + "-wal");

    SaveStore store;
    EXPECT_FALSE(store.open(savePath()));
    EXPECT_TRUE(store.movedAsidePath().empty());
    EXPECT_EQ(readBytes(savePath()), bytes);
    EXPECT_EQ(store.getInt("money"), 1000);
    EXPECT_TRUE(store.writesFailing());
    store.setInt("money", 1005);
    // The store tries the path again only once in this many commits, so the loop is long enough to
    // include one try.
    for (int i = 0; i < SaveStore::kRetryWritableEvery; ++i) store.commitIfChanged();
    EXPECT_TRUE(store.writesFailing()) << "still in the way";

    fs::remove(savePath() + "-wal");
    // Removing the obstacle is not noticed at once; it takes another full interval to be sure of a
    // retry. The 1005 set earlier has waited in memory and is written then, without being set
    // again.
    for (int i = 0; i < SaveStore::kRetryWritableEvery; ++i) store.commitIfChanged();
    EXPECT_FALSE(store.writesFailing());
    EXPECT_TRUE(logHas("writing works again"));
    EXPECT_EQ(Sql(savePath()).one("SELECT value FROM store WHERE key = 'money'"), "1005");
}

// Changes made while no file could be used are not lost: the next file that opens receives them.
TEST_F(SaveStoreTest, UnusablePathKeepsWorkingInMemory) {
    // A plain file where a folder is needed: neither the folder nor the save can be created below
    // it.
    writeBytes(dir_ / "not-a-folder", "x");
    const std::string badPath = (dir_ / "not-a-folder" / "save.db").string();

    SaveStore store;
    EXPECT_FALSE(store.open(badPath));
    EXPECT_TRUE(logHas("cannot write save file " + badPath));
    store.setInt("coins", 5);
    store.setString("name", "Ann");
    // With no file behind the store, these three calls must neither fail nor drop the values.
    store.commitIfChanged();
    store.save();
    store.checkpoint();
    EXPECT_EQ(store.getInt("coins"), 5);
    EXPECT_EQ(store.getString("name"), "Ann");

    // The folders "made" and "on" do not exist yet, so open() has to create them.
    const std::string goodPath = (dir_ / "made" / "on" / "demand.db").string();
    ASSERT_TRUE(store.open(goodPath));
    EXPECT_EQ(store.getInt("coins"), 5);
    store.close();
    SaveStore reopened;
    ASSERT_TRUE(reopened.open(goodPath));
    EXPECT_EQ(reopened.getString("name"), "Ann");
}

}  // namespace
