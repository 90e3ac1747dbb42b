#pragma once
// Folds the WAL of the save file back into the file on a thread of its own, through a connection
// of its own, whenever the game's connection reports that the WAL has reached its bound. The
// passive checkpoint syncs the disk twice; done here, the frame's commit never waits for that, and
// the WAL still stays bounded however long a scene is played.
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

struct sqlite3;

namespace plat {

class WalCheckpointer {
public:
    // Starts the thread for the file `writer` has open; `pages` is the WAL size that asks for a
    // checkpoint. `started()` is false when no second connection could be opened.
    WalCheckpointer(sqlite3* writer, const std::string& path, int pages);
    // Waits for a checkpoint under way, then stops the thread; the writer's hook is removed.
    ~WalCheckpointer();
    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

    bool started() const { return db_ != nullptr; }
    // Checkpoints run so far (tests and support).
    int checkpointsDone() const { return done_.load(); }

private:
    static int onCommit(void* self, sqlite3* writer, const char* database, int pages);
    void run();

    sqlite3* writer_;
    sqlite3* db_ = nullptr;
    int pages_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool due_ = false;
    bool stop_ = false;
    std::atomic<int> done_{0};
    std::thread thread_;
};

}  // namespace plat
