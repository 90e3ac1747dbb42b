/*
 * Opens a SQLite save read-only and hands its store table back as text. The constructor keeps the
 * connection and any open failure in error_; the queries look there first and return that message
 * or no rows instead of using the handle. row() and intOr() are built on rows(), so each lookup
 * reads the whole table afresh.
 */
#include "support/SaveFile.h"

#include <sqlite3.h>

#include <cstdio>

namespace {

std::string text(sqlite3_stmt* stmt, int column) {
    // The text is fetched before the byte count, since the fetch may convert the value and change
    // its length. A NULL column becomes an empty string.
    const auto* chars = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    return chars ? std::string(chars, static_cast<size_t>(sqlite3_column_bytes(stmt, column)))
                 : std::string();
}

std::string valueText(sqlite3_stmt* stmt, int column) {
    if (sqlite3_column_type(stmt, column) != SQLITE_FLOAT) return text(stmt, column);
    char buffer[32];
    // Nine significant digits keep two different floats apart: 0.1f held as a double prints
    // 0.100000001.
    std::snprintf(buffer, sizeof buffer, "%.9g", sqlite3_column_double(stmt, column));
    return buffer;
}

}  // namespace

SaveFile::SaveFile(const std::string& path) {
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        error_ = db_ ? sqlite3_errmsg(db_) : "cannot open " + path;
}

// A failed open can still leave a handle that has to be closed; a null one is ignored.
SaveFile::~SaveFile() { sqlite3_close_v2(db_); }

std::string SaveFile::integrityCheck() const {
    if (!error_.empty()) return error_;
    sqlite3_stmt* stmt = nullptr;
    std::string verdict;
    if (sqlite3_prepare_v2(db_, "PRAGMA integrity_check", -1, &stmt, nullptr) != SQLITE_OK) {
        verdict = sqlite3_errmsg(db_);
    } else if (sqlite3_step(stmt) == SQLITE_ROW) {
        verdict = text(stmt, 0);
    } else {
        verdict = sqlite3_errmsg(db_);
    }
    sqlite3_finalize(stmt);
    return verdict;
}

std::vector<SaveRow> SaveFile::rows() const {
    std::vector<SaveRow> out;
    sqlite3_stmt* stmt = nullptr;
    if (error_.empty() && sqlite3_prepare_v2(db_, "SELECT key, kind, value FROM store ORDER BY key", -1,
                                             &stmt, nullptr) == SQLITE_OK)
        while (sqlite3_step(stmt) == SQLITE_ROW)
            out.push_back({text(stmt, 0), text(stmt, 1), valueText(stmt, 2)});
    sqlite3_finalize(stmt);
    return out;
}

std::optional<SaveRow> SaveFile::row(const std::string& key) const {
    for (SaveRow& r : rows())
        if (r.key == key) return r;
    return std::nullopt;
}

long long SaveFile::intOr(const std::string& key, long long fallback) const {
    const std::optional<SaveRow> r = row(key);
    return r && r->kind == "int" ? std::stoll(r->value) : fallback;
}
