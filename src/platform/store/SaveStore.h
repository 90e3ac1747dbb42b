#pragma once
// The game's persistent key-value store. Reads come from memory; writes go to memory and are
// committed to one SQLite file in a single transaction at the end of every frame that changed
// something (`commitIfChanged`), on app pause, on quit and at once on `save()`.
//
// File format (readable with the sqlite3 shell):
//   store(key TEXT PRIMARY KEY, kind TEXT NOT NULL CHECK (kind IN ('int','float','string')), value)
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace plat {

class SaveStore {
public:
    using Value = std::variant<int32_t, float, std::string>;
    struct Entry {
        std::string key;
        Value value;
        bool operator==(const Entry&) const = default;
    };

    // The one store of the running game. Until `open` is called it is an in-memory store with no file.
    static SaveStore& shared();

    SaveStore() = default;
    ~SaveStore();
    SaveStore(const SaveStore&) = delete;
    SaveStore& operator=(const SaveStore&) = delete;

    // Opens (or creates) the file and loads every key. A file that cannot be read or fails its
    // integrity check is moved aside next to itself (never deleted), the reason is logged, and the
    // store starts empty on a fresh file. Returns false only when no file could be used at all; the
    // store then keeps working in memory.
    bool open(const std::string& path);
    void close();
    const std::string& path() const { return path_; }
    // Where a damaged file was moved to by the last `open`, empty when nothing was moved.
    const std::string& movedAsidePath() const { return movedAside_; }

    void setInt(const std::string& key, int32_t value);
    int32_t getInt(const std::string& key, int32_t fallback = 0) const;
    void setFloat(const std::string& key, float value);
    float getFloat(const std::string& key, float fallback = 0.0f) const;
    void setString(const std::string& key, const std::string& value);
    std::string getString(const std::string& key, const std::string& fallback = "") const;
    bool hasKey(const std::string& key) const;
    void deleteKey(const std::string& key);
    // Writes every pending change now, with a full sync.
    void save();

    // End of frame, app pause and quit: one transaction with every change since the last commit.
    // Does nothing when nothing changed.
    void commitIfChanged();
    bool hasPendingChanges() const { return !dirtyKeys_.empty(); }
    // Writes the WAL back into the main file; called at moments the game chooses (scene load, pause).
    void checkpoint();
    // Called after every commit that reached the file, so a crash test can record what the file must
    // hold from then on. One listener; an empty function removes it.
    void setCommitListener(std::function<void(const SaveStore&)> listener) { commitListener_ = std::move(listener); }

    // Every key with its value, sorted by key (for tests and support).
    std::vector<Entry> entries() const;
    // Forget everything in memory and on file (tests).
    void clearAll();

private:
    // Why a file could not be used. A damaged file is moved aside; an unusable one (held by another
    // copy of the game, or in a folder that cannot be made) is left exactly where it is.
    enum class OpenFailure { none, damaged, unusable };

    OpenFailure openFile(const std::string& path, std::string& whyNot);
    OpenFailure loadAll(std::string& whyNot);
    bool moveAside(const std::string& path, std::string& movedTo, std::string& whyNot);
    void commit(bool fullSync);
    void closeDb();

    std::map<std::string, Value, std::less<>> values_;
    std::map<std::string, bool, std::less<>> dirtyKeys_;  // key -> true when written, false when deleted
    std::string path_;
    std::string movedAside_;
    sqlite3* db_ = nullptr;
    // Prepared once per open file, reused by every commit.
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
    sqlite3_stmt* checkpoint_ = nullptr;
    bool commitFailing_ = false;  // a failed commit is logged once, not on every retried frame
    std::function<void(const SaveStore&)> commitListener_;
};

}  // namespace plat
