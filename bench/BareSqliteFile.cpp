/*
 * Writes typed key/value rows to a SQLite file through three statements prepared once in open and
 * then reused. A write runs begin, the typed upserts, then commit; each typed upsert binds its
 * value and leaves the key, the kind and the execution to the shared upsert. Commits append to the
 * write-ahead log and, with automatic checkpoints off, checkpoint is the call that moves them into
 * the main file.
 */
#include "BareSqliteFile.h"

#include <sqlite3.h>

namespace bench {
namespace {

bool stepOnce(sqlite3_stmt* stmt) {
    const int rc = sqlite3_step(stmt);
    // Readies the statement for its next run but keeps its bindings; the step's own result is
    // saved first and decides success.
    sqlite3_reset(stmt);
    return rc == SQLITE_DONE || rc == SQLITE_ROW;
}

}  // namespace

BareSqliteFile::~BareSqliteFile() {
    // Statements go first, since sqlite3_close refuses a connection that still has some.
    // Finalizing a null one does nothing, so an open that stopped halfway is handled too.
    for (sqlite3_stmt* s : {upsert_, begin_, commit_}) sqlite3_finalize(s);
    if (db_) sqlite3_close(db_);
}

bool BareSqliteFile::open(const std::string& path, std::string& error) {
    if (sqlite3_open(path.c_str(), &db_) != SQLITE_OK ||
        sqlite3_exec(db_,
                     "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA wal_autocheckpoint = 0;"
                     "CREATE TABLE IF NOT EXISTS store(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value)",
                     nullptr, nullptr, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v3(db_,
                           "INSERT INTO store(key, kind, value) VALUES (?1, ?2, ?3) "
                           "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
                           -1, SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v3(db_, "BEGIN IMMEDIATE", -1, SQLITE_PREPARE_PERSISTENT, &begin_, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v3(db_, "COMMIT", -1, SQLITE_PREPARE_PERSISTENT, &commit_, nullptr) != SQLITE_OK) {
        error = std::string("bare SQLite file ") + path + ": " + (db_ ? sqlite3_errmsg(db_) : "cannot open");
        return false;
    }
    return true;
}

void BareSqliteFile::begin() { stepOnce(begin_); }

void BareSqliteFile::upsert(const std::string& key, const char* kind) {
    // SQLITE_STATIC makes no copy, so the texts must live until the step below has run. Parameter
    // 3 must already be bound, or the row would take the value left from the previous upsert.
    sqlite3_bind_text64(upsert_, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    sqlite3_bind_text(upsert_, 2, kind, -1, SQLITE_STATIC);
    stepOnce(upsert_);
}

void BareSqliteFile::upsertInt(const std::string& key, int32_t value) {
    sqlite3_bind_int(upsert_, 3, value);
    upsert(key, "int");
}

void BareSqliteFile::upsertFloat(const std::string& key, float value) {
    sqlite3_bind_double(upsert_, 3, static_cast<double>(value));
    upsert(key, "float");
}

void BareSqliteFile::upsertString(const std::string& key, const std::string& value) {
    sqlite3_bind_text64(upsert_, 3, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
    upsert(key, "string");
}

bool BareSqliteFile::commit() { return stepOnce(commit_); }

void BareSqliteFile::checkpoint() { sqlite3_exec(db_, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr); }

}  // namespace bench
