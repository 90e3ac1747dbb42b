#pragma once
// The baseline of the save store's commit: a plain SQLite file with the store's table and settings
// (WAL, synchronous NORMAL), written by one prepared upsert inside BEGIN IMMEDIATE ... COMMIT, with
// no in-memory copy, no change tracking and no error handling around it.
#include <cstdint>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace bench {

class BareSqliteFile {
  public:
    BareSqliteFile() = default;
    ~BareSqliteFile();
    BareSqliteFile(const BareSqliteFile&) = delete;
    BareSqliteFile& operator=(const BareSqliteFile&) = delete;

    bool open(const std::string& path, std::string& error);
    void begin();
    void upsertInt(const std::string& key, int32_t value);
    void upsertFloat(const std::string& key, float value);
    void upsertString(const std::string& key, const std::string& value);
    // False when the transaction did not reach the file.
    bool commit();
    void checkpoint();

  private:
    void upsert(const std::string& key, const char* kind);
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
};

}  // namespace bench
