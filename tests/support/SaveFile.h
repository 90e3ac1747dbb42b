#pragma once
// Reads a save file the way any other program would: through the sqlite3 C API, on a read-only
// connection, so looking at the file never changes it (a WAL left by a killed game is read, not
// checkpointed away).
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

struct SaveRow {
    std::string key;
    std::string kind;   // "int", "float" or "string", as the file says
    std::string value;  // the stored value as text (floats with all nine significant digits)
    bool operator==(const SaveRow&) const = default;
};

class SaveFile {
  public:
    explicit SaveFile(const std::string& path);
    ~SaveFile();
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;

    // Empty when the file opened; else why not.
    const std::string& error() const { return error_; }
    // "ok", or the first complaint of PRAGMA integrity_check.
    std::string integrityCheck() const;
    // Every row of the store table, sorted by key.
    std::vector<SaveRow> rows() const;
    std::optional<SaveRow> row(const std::string& key) const;
    // The integer under `key`, or `fallback` when it is missing or of another kind.
    long long intOr(const std::string& key, long long fallback) const;

  private:
    sqlite3* db_ = nullptr;
    std::string error_;
};
