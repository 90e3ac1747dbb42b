#include "platform/store/WalCheckpointer.h"

#include <sqlite3.h>

namespace plat {

WalCheckpointer::WalCheckpointer(sqlite3* writer, const std::string& path, int pages) : writer_(writer), pages_(pages) {
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
        sqlite3_close(db_);
        db_ = nullptr;
        return;
    }
    // The game's connection is the one that ends last and tidies the WAL away.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    thread_ = std::thread([this] { run(); });
    sqlite3_wal_hook(writer_, &WalCheckpointer::onCommit, this);
}

WalCheckpointer::~WalCheckpointer() {
    if (!db_) return;
    sqlite3_wal_hook(writer_, nullptr, nullptr);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    wake_.notify_one();
    thread_.join();
    sqlite3_close(db_);
}

// Runs inside the game's commit, on the thread that writes it (the store's writer thread for a
// frame's commit): it wakes the checkpointer. Only when the commits outrun it (a checkpoint that
// finishes while newer frames were written does not let the WAL start over) does the commit
// checkpoint the WAL itself, as SQLite's own automatic checkpoint would.
int WalCheckpointer::onCommit(void* self, sqlite3* writer, const char* database, int pages) {
    auto* checkpointer = static_cast<WalCheckpointer*>(self);
    if (pages >= 2 * checkpointer->pages_) {
        sqlite3_wal_checkpoint_v2(writer, database, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    } else if (pages >= checkpointer->pages_) {
        {
            std::lock_guard<std::mutex> lock(checkpointer->mutex_);
            checkpointer->due_ = true;
        }
        checkpointer->wake_.notify_one();
    }
    return SQLITE_OK;
}

void WalCheckpointer::run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return due_ || stop_; });
        if (stop_) return;
        due_ = false;
        lock.unlock();
        // Passive: never waits for the game's connection, which writes on meanwhile; the WAL starts
        // over at its next write once everything in it is in the file.
        sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        done_.fetch_add(1);
        lock.lock();
    }
}

}  // namespace plat
