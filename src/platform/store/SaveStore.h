#pragma once
// The game's persistent key-value store. Reads come from memory; writes go to memory and are
// committed to one SQLite file in a single transaction at the end of every frame that changed
// something (`handOffFrame`, written on a thread of its own), on app pause, on quit and at once on
// `save()`.
//
// File format (readable with the sqlite3 shell):
//   store(key TEXT PRIMARY KEY, kind TEXT NOT NULL CHECK (kind IN ('int','float','string')), value)
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace plat {

class SaveWriter;
class WalCheckpointer;

class SaveStore {
public:
    using Value = std::variant<int32_t, float, std::string>;
    using ValueMap = std::map<std::string, Value, std::less<>>;
    struct Entry {
        std::string key;
        Value value;
        bool operator==(const Entry&) const = default;
    };
    // One key as a commit wrote it: its value, or deleted.
    struct Change {
        std::string key;
        Value value;
        bool written = true;  // false: the key was deleted
    };
    // What the commit listener hears: once the keys the file holds when it is opened (`opened`),
    // then after every commit that reached the file the changes it wrote and the frame it ended.
    struct Commit {
        int64_t frame = 0;
        std::span<const Change> changes;
        bool opened = false;
    };

    // The one store of the running game. Until `open` is called it is an in-memory store with no file.
    static SaveStore& shared();

    SaveStore();
    ~SaveStore();
    SaveStore(const SaveStore&) = delete;
    SaveStore& operator=(const SaveStore&) = delete;

    // Opens (or creates) the file and loads every key. Only a damaged file (SQLite finds it corrupt
    // or not a database, or it fails its integrity check) is moved aside next to itself (never
    // deleted), the reason is logged, and the store starts empty on a fresh file.
    // A fault of the device or the path (full disk, I/O error, read-only file or file system, a
    // directory in the way) leaves the file exactly as it is: the store reads what it can, keeps
    // every change in memory, retries writing now and then (`writesFailing` says so meanwhile) and
    // writes every change once it can. Returns false when the file cannot be written now.
    // A file already opened by another running copy of the game is not used at all: `open` returns
    // false and `heldByAnotherGame` is true.
    bool open(const std::string& path);
    void close();
    const std::string& path() const { return path_; }
    // Where a damaged file was moved to by the last `open`, empty when nothing was moved.
    const std::string& movedAsidePath() const { return movedAside_; }
    // True when another running copy of the game holds the file named by the last `open`.
    bool heldByAnotherGame() const { return heldElsewhere_; }
    // True while changes are not reaching the file (it could not be opened for writing, or the last
    // commit failed); the game shows the player that progress is not being saved.
    bool writesFailing() const { return writeFault_ || commitFailing_; }

    void setInt(const std::string& key, int32_t value);
    int32_t getInt(const std::string& key, int32_t fallback = 0) const;
    void setFloat(const std::string& key, float value);
    float getFloat(const std::string& key, float fallback = 0.0f) const;
    void setString(const std::string& key, const std::string& value);
    std::string getString(const std::string& key, const std::string& fallback = "") const;
    bool hasKey(const std::string& key) const;
    void deleteKey(const std::string& key);
    // Writes every pending change now, with a full sync (and tries the file again first when it
    // could not be written).
    void save();

    // App pause, quit and scene loads: one transaction with every change since the last commit,
    // written before this returns. Does nothing when nothing changed.
    void commitIfChanged();
    // End of frame: the frame's changes go to the file in one transaction on the save's writer
    // thread while the game goes on. It first waits for the frame handed over before to be written,
    // so a killed game loses at most the frame in flight. A commit that failed there is reported and
    // retried from here, on the game's thread, until one succeeds again.
    void handOffFrame();
    // True while changes have not reached the file (handed over ones included).
    bool hasPendingChanges() const { return !dirtyKeys_.empty() || handedOff_; }
    // Writes the WAL back into the main file and empties it; called at moments the game chooses
    // (scene load, pause). Between them the WAL is folded back passively, on a thread of its own,
    // whenever it reaches `kWalCheckpointPages`, so it stays bounded however long a scene is played
    // and the frame's commit never waits for the disk.
    void checkpoint();
    static constexpr int kWalCheckpointPages = 1000;
    // While the file cannot be written, every this many commits (about a second of frames) it is
    // tried again.
    static constexpr int kRetryWritableEvery = 60;
    // Hears what reaches the file (see `Commit`), so a crash test can record what the file must hold
    // from then on. It runs on the thread that wrote the commit (the writer thread for a frame's
    // commit) and must not touch the store. One listener; an empty function removes it.
    void setCommitListener(std::function<void(const Commit&)> listener);
    // Room for this many changed keys per frame is made when the file opens.
    static constexpr size_t kChangesPerFrameRoom = 32;

    // Every key with its value, sorted by key (for tests and support).
    std::vector<Entry> entries() const;
    // Forget everything in memory and on file (tests).
    void clearAll();

private:
    // Why a file could not be used. A damaged file is moved aside; a fault of the device or path,
    // and a file held by another copy of the game, leave it exactly where it is.
    enum class OpenFailure { none, damaged, fault, heldElsewhere };

    OpenFailure openFile(const std::string& path, std::string& whyNot);
    OpenFailure loadAll(std::string& whyNot);
    bool readWhatCan(const std::string& path);
    void layOver(std::map<std::string, Value, std::less<>>& before);
    void retryWritable();
    bool lockAgainstOtherGames(const std::string& path);
    void unlock();
    bool setAsideUnreadable();
    void noteKindChange(const std::string& key, size_t newKind);
    void logCrossKindRead(const std::string& key, const Value& value, const char* wanted, bool readable) const;
    bool moveAside(const std::string& path, std::string& movedTo, std::string& whyNot);
    void commit(bool fullSync);
    void takeChanges();
    bool writeChanges(bool withSetAside, std::string& whyNot);
    int writeChange(const Change& change);
    void writeHandedOff();
    void settle();
    void wroteChanges();
    void failedToWrite(const std::string& whyNot);
    void reportOpened();
    void closeDb();

    void markDirty(const std::string& key, bool written);

    ValueMap values_;
    std::map<std::string, bool, std::less<>> dirtyKeys_;  // key -> true when written, false when deleted
    // Nodes of keys that left the maps, reused by the next key put in.
    std::vector<ValueMap::node_type> spareValues_;
    std::vector<std::map<std::string, bool, std::less<>>::node_type> spareDirty_;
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
    sqlite3_stmt* setAside_ = nullptr;
    bool commitFailing_ = false;  // a failed commit is logged once, not on every retried frame
    bool writeFault_ = false;     // the file could not be opened for writing; retried now and then
    bool heldElsewhere_ = false;
    int retryTicks_ = 0;
    int lockFd_ = -1;
    // Rows that could not be read, moved from `store` into `set_aside` once the file is writable.
    std::vector<std::string> unreadableKeys_;
    // Keys whose value changed kind in memory: the old row is copied to `set_aside` before the
    // commit overwrites it.
    std::set<std::string, std::less<>> kindChanged_;
    mutable std::set<std::string, std::less<>> crossKindLogged_;
    std::function<void(const Commit&)> commitListener_;
    std::unique_ptr<WalCheckpointer> checkpointer_;
    // The changes of one commit, taken out of the maps; written by the game's thread for a commit
    // that returns written, by the writer thread for a frame's. Their strings keep their buffers.
    std::vector<Change> changes_;
    size_t changeCount_ = 0;
    int64_t changesFrame_ = 0;
    // A frame's changes are with the writer thread; its result is taken by `settle`.
    bool handedOff_ = false;
    bool handOffWritten_ = false;
    std::string handOffWhyNot_;
    std::unique_ptr<SaveWriter> writer_;
};

}  // namespace plat
