#include "platform/store/SaveStore.h"

#include <array>
#include <cfloat>
#include <chrono>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <limits>
#include <string_view>
#include <system_error>

#include <sqlite3.h>

#include "platform/core/Log.h"

namespace plat {
namespace {

namespace fs = std::filesystem;

// Commits run at the end of a frame: waiting long for a lock would stall the frame, and a failed
// commit is retried on the next one anyway.
constexpr int kBusyTimeoutMs = 20;

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS store(key TEXT PRIMARY KEY, kind TEXT NOT NULL "
    "CHECK (kind IN ('int','float','string')), value)";

constexpr std::string_view kKindInt = "int";
constexpr std::string_view kKindFloat = "float";
constexpr std::string_view kKindString = "string";

// Statements used only while opening; the commit statements are kept for the life of the file.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) { rc_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    bool ok() const { return rc_ == SQLITE_OK; }
    int prepareResult() const { return rc_; }
    sqlite3_stmt* get() const { return stmt_; }

private:
    sqlite3_stmt* stmt_ = nullptr;
    int rc_ = SQLITE_OK;
};

std::string_view columnText(sqlite3_stmt* stmt, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    if (!text) return {};
    return {text, static_cast<size_t>(sqlite3_column_bytes(stmt, column))};
}

// Steps a reused statement once and leaves it ready for the next use.
int runOnce(sqlite3_stmt* stmt) {
    const int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    return rc;
}

bool isBusy(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

std::string utcStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%dT%H%M%S", &tm);
    return buffer;
}

bool anyExists(const std::string& base) {
    std::error_code ec;
    return fs::exists(base, ec) || fs::exists(base + "-wal", ec) || fs::exists(base + "-shm", ec);
}

// Turns one row into a value, or says why the row cannot be one. Rows are only ever written by
// this class, so a mismatch means a hand edit or a damaged page; the rest of the file still counts.
bool decodeRow(std::string_view kind, sqlite3_stmt* row, SaveStore::Value& out, std::string& whyNot) {
    const int type = sqlite3_column_type(row, 2);
    const auto typeName = [type]() -> std::string_view {
        switch (type) {
            case SQLITE_INTEGER: return "an integer";
            case SQLITE_FLOAT: return "a real";
            case SQLITE_TEXT: return "a text";
            case SQLITE_BLOB: return "a blob";
            default: return "a null";
        }
    };
    if (kind == kKindInt) {
        if (type == SQLITE_INTEGER) {
            const sqlite3_int64 v = sqlite3_column_int64(row, 2);
            if (v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max()) {
                out = static_cast<int32_t>(v);
                return true;
            }
            whyNot = fmt::format("kind 'int' holds {}, which does not fit in 32 bits", v);
            return false;
        }
    } else if (kind == kKindFloat) {
        // SQLite stores a bound NaN as NULL, so NULL is how a NaN comes back.
        if (type == SQLITE_NULL) {
            out = std::numeric_limits<float>::quiet_NaN();
            return true;
        }
        if (type == SQLITE_FLOAT) {
            const double v = sqlite3_column_double(row, 2);
            if (std::isinf(v) || std::fabs(v) <= static_cast<double>(FLT_MAX)) {
                out = static_cast<float>(v);
                return true;
            }
            whyNot = fmt::format("kind 'float' holds {}, which does not fit in a float", v);
            return false;
        }
    } else if (kind == kKindString) {
        if (type == SQLITE_TEXT) {
            out = std::string(columnText(row, 2));
            return true;
        }
    } else {
        whyNot = fmt::format("unknown kind '{}'", kind);
        return false;
    }
    whyNot = fmt::format("kind '{}' holds {} value", kind, typeName());
    return false;
}

// The columns the game writes; anything else is a file this code does not understand.
struct Column {
    std::string_view name;
    std::string_view type;
    bool notNull;
    bool primaryKey;
};
constexpr std::array<Column, 3> kColumns{{
    {"key", "TEXT", false, true},
    {"kind", "TEXT", true, false},
    {"value", "", false, false},
}};

bool sameWord(std::string_view a, std::string_view b) {
    return a.size() == b.size() && sqlite3_strnicmp(a.data(), b.data(), static_cast<int>(a.size())) == 0;
}

template <typename T>
void assign(std::map<std::string, SaveStore::Value, std::less<>>& values, const std::string& key, const T& value) {
    const auto it = values.find(key);
    if (it == values.end()) {
        values.emplace(key, value);
    } else if (auto* same = std::get_if<T>(&it->second)) {
        *same = value;  // keeps the string's buffer when a string is overwritten
    } else {
        it->second = value;
    }
}

}  // namespace

SaveStore& SaveStore::shared() {
    // The store commits from its destructor at exit and may log then; statics die in reverse order
    // of construction, so the log is built first.
    static const bool logBuilt = (Log::contains({}), true);
    (void)logBuilt;
    static SaveStore store;
    return store;
}

SaveStore::~SaveStore() {
    commitIfChanged();
    close();
}

bool SaveStore::open(const std::string& path) {
    close();
    movedAside_.clear();

    // Memory now holds the previous file's keys plus changes made while no file was open. Only
    // the changes carry over: they are laid over what the new file holds and committed to it.
    auto before = std::move(values_);
    values_.clear();

    path_ = path;
    std::string whyNot;
    OpenFailure failure = OpenFailure::none;
    std::error_code ec;
    const fs::path parent = fs::path(path).parent_path();
    if (!parent.empty() && !fs::is_directory(parent, ec) && !fs::create_directories(parent, ec) && ec) {
        whyNot = fmt::format("cannot create its folder {}: {}", parent.string(), ec.message());
        failure = OpenFailure::unusable;
    } else {
        failure = openFile(path, whyNot);
    }

    if (failure == OpenFailure::damaged && fs::exists(path, ec)) {
        std::string movedTo;
        std::string whyNotMoved;
        if (moveAside(path, movedTo, whyNotMoved)) {
            movedAside_ = movedTo;
            Log::errorf("save file {} is damaged ({}); moved it to {} and started with an empty store", path,
                        whyNot, movedTo);
            whyNot.clear();
            failure = openFile(path, whyNot);
        } else {
            whyNot += "; could not move it aside: " + whyNotMoved;
            failure = OpenFailure::unusable;  // leave the file as it is for someone to look at
        }
    }

    if (failure != OpenFailure::none) {
        Log::errorf("cannot use save file {} ({}); keeping the store in memory only", path, whyNot);
        values_ = std::move(before);
        path_.clear();
        return false;
    }

    for (const auto& [key, written] : dirtyKeys_) {
        if (!written) {
            values_.erase(key);
        } else if (const auto it = before.find(key); it != before.end()) {
            values_.insert_or_assign(key, std::move(it->second));
        }
    }
    Log::infof("save file {}: loaded {} keys", path, values_.size());
    return true;
}

SaveStore::OpenFailure SaveStore::openFile(const std::string& path, std::string& whyNot) {
    const auto fail = [&](int rc, std::string why) {
        whyNot = std::move(why);
        // Closing the last connection would checkpoint the WAL into the file (and delete it),
        // changing the very bytes that are about to be moved aside for someone to look at.
        if (db_) sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        closeDb();
        return isBusy(rc) ? OpenFailure::unusable : OpenFailure::damaged;
    };
    const auto errorText = [&] { return std::string(sqlite3_errmsg(db_)); };

    int rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return fail(rc, db_ ? errorText() : sqlite3_errstr(rc));
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);

    // Everything is checked before anything is written, so a damaged file is moved aside exactly as
    // it was found.
    {
        // A row whose kind a hand edit got wrong breaks the CHECK constraint; the loader skips such
        // rows one by one, so only the file's structure decides here whether it is damaged.
        sqlite3_exec(db_, "PRAGMA ignore_check_constraints = ON", nullptr, nullptr, nullptr);
        Statement check(db_, "PRAGMA quick_check");
        if (!check.ok()) return fail(check.prepareResult(), errorText());
        rc = sqlite3_step(check.get());
        if (rc != SQLITE_ROW) return fail(rc, errorText());
        const std::string_view first = columnText(check.get(), 0);
        if (first != "ok") return fail(SQLITE_CORRUPT, fmt::format("integrity check failed: {}", first));
        sqlite3_exec(db_, "PRAGMA ignore_check_constraints = OFF", nullptr, nullptr, nullptr);
    }
    {
        Statement kind(db_, "SELECT type FROM sqlite_master WHERE name = 'store' COLLATE NOCASE AND type <> 'trigger'");
        if (!kind.ok()) return fail(kind.prepareResult(), errorText());
        rc = sqlite3_step(kind.get());
        if (rc == SQLITE_ROW) {
            const std::string_view type = columnText(kind.get(), 0);
            if (type != "table") return fail(SQLITE_CORRUPT, fmt::format("'store' is a {}, not a table", type));
            Statement columns(db_, "SELECT name, type, \"notnull\", pk FROM pragma_table_info('store') ORDER BY cid");
            if (!columns.ok()) return fail(columns.prepareResult(), errorText());
            std::string found;
            bool right = true;
            size_t count = 0;
            while ((rc = sqlite3_step(columns.get())) == SQLITE_ROW) {
                const std::string_view name = columnText(columns.get(), 0);
                const std::string_view type = columnText(columns.get(), 1);
                const bool notNull = sqlite3_column_int(columns.get(), 2) != 0;
                const bool primaryKey = sqlite3_column_int(columns.get(), 3) != 0;
                if (count < kColumns.size()) {
                    const Column& want = kColumns[count];
                    right = right && sameWord(name, want.name) && sameWord(type, want.type) &&
                            notNull == want.notNull && primaryKey == want.primaryKey;
                }
                found += fmt::format("{}{}{}{}{}", count ? ", " : "", name, type.empty() ? "" : " ", type,
                                     primaryKey ? " PRIMARY KEY" : "");
                ++count;
            }
            if (rc != SQLITE_DONE) return fail(rc, errorText());
            if (!right || count != kColumns.size())
                return fail(SQLITE_CORRUPT, fmt::format("its store table has the wrong columns: {}", found));
        } else if (rc != SQLITE_DONE) {
            return fail(rc, errorText());
        }
    }

    {
        Statement journal(db_, "PRAGMA journal_mode = WAL");
        if (!journal.ok()) return fail(journal.prepareResult(), errorText());
        rc = sqlite3_step(journal.get());
        if (rc != SQLITE_ROW) return fail(rc, errorText());
        if (const std::string_view mode = columnText(journal.get(), 0); mode != "wal")
            Log::warnf("save file {}: journal mode is {}, not wal", path, mode);
    }
    // Checkpoints happen when the game calls `checkpoint`, never in the middle of a frame's commit.
    rc = sqlite3_exec(db_, "PRAGMA synchronous = NORMAL; PRAGMA wal_autocheckpoint = 0", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail(rc, errorText());
    rc = sqlite3_exec(db_, kCreateTable, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail(rc, errorText());
    // The commit binds the kind from the three constants above, so the table's CHECK can never fail
    // for it. Evaluating the CHECK builds and drops a temporary table for its IN list on every row
    // written, which grows and shrinks the heap each time and made a 20-key commit several times
    // slower. The CHECK stays in the file for every other writer.
    rc = sqlite3_exec(db_, "PRAGMA ignore_check_constraints = ON", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail(rc, errorText());

    const std::pair<sqlite3_stmt**, const char*> statements[] = {
        {&upsert_,
         "INSERT INTO store(key, kind, value) VALUES (?1, ?2, ?3) "
         "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value"},
        {&delete_, "DELETE FROM store WHERE key = ?1"},
        {&deleteAll_, "DELETE FROM store"},
        {&begin_, "BEGIN IMMEDIATE"},
        {&commit_, "COMMIT"},
        {&rollback_, "ROLLBACK"},
        {&checkpoint_, "PRAGMA wal_checkpoint(TRUNCATE)"},
    };
    for (const auto& [stmt, sql] : statements) {
        rc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr);
        if (rc != SQLITE_OK) return fail(rc, errorText());
    }

    const OpenFailure loaded = loadAll(whyNot);
    if (loaded != OpenFailure::none) closeDb();
    return loaded;
}

SaveStore::OpenFailure SaveStore::loadAll(std::string& whyNot) {
    Statement rows(db_, "SELECT key, kind, value FROM store");
    int rc = rows.prepareResult();
    if (rows.ok()) {
        std::string why;
        Value value;
        while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
            if (sqlite3_column_type(rows.get(), 0) == SQLITE_NULL) {
                Log::warnf("save file {}: skipped a row with no key", path_);
                continue;
            }
            const std::string_view key = columnText(rows.get(), 0);
            if (!decodeRow(columnText(rows.get(), 1), rows.get(), value, why)) {
                Log::warnf("save file {}: skipped key \"{}\" ({})", path_, key, why);
                continue;
            }
            values_.insert_or_assign(std::string(key), std::move(value));
        }
    }
    if (rc == SQLITE_DONE) return OpenFailure::none;
    whyNot = sqlite3_errmsg(db_);
    values_.clear();
    return isBusy(rc) ? OpenFailure::unusable : OpenFailure::damaged;
}

bool SaveStore::moveAside(const std::string& path, std::string& movedTo, std::string& whyNot) {
    const std::string base = path + ".damaged-" + utcStamp();
    movedTo = base;
    for (int n = 2; anyExists(movedTo); ++n) movedTo = fmt::format("{}-{}", base, n);

    std::error_code ec;
    fs::rename(path, movedTo, ec);
    if (ec) {
        whyNot = ec.message();
        return false;
    }
    // The WAL may hold the newest writes, and a fresh file must not pick up the old one.
    for (const char* suffix : {"-wal", "-shm"}) {
        const std::string from = path + suffix;
        if (!fs::exists(from, ec)) continue;
        fs::rename(from, movedTo + suffix, ec);
        if (ec) {
            fs::remove(from, ec);
            Log::warnf("save file {}: could not move {} aside, removed it", path, from);
        }
    }
    return true;
}

void SaveStore::closeDb() {
    for (sqlite3_stmt** stmt : {&upsert_, &delete_, &deleteAll_, &begin_, &commit_, &rollback_, &checkpoint_}) {
        sqlite3_finalize(*stmt);
        *stmt = nullptr;
    }
    sqlite3_close_v2(db_);
    db_ = nullptr;
}

void SaveStore::close() {
    if (!db_) return;
    commitIfChanged();
    closeDb();
    path_.clear();
    commitFailing_ = false;
}

void SaveStore::setInt(const std::string& key, int32_t value) {
    assign(values_, key, value);
    dirtyKeys_[key] = true;
}

int32_t SaveStore::getInt(const std::string& key, int32_t fallback) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    const auto* value = std::get_if<int32_t>(&it->second);
    return value ? *value : fallback;
}

void SaveStore::setFloat(const std::string& key, float value) {
    assign(values_, key, value);
    dirtyKeys_[key] = true;
}

float SaveStore::getFloat(const std::string& key, float fallback) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    const auto* value = std::get_if<float>(&it->second);
    return value ? *value : fallback;
}

void SaveStore::setString(const std::string& key, const std::string& value) {
    assign(values_, key, value);
    dirtyKeys_[key] = true;
}

std::string SaveStore::getString(const std::string& key, const std::string& fallback) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    const auto* value = std::get_if<std::string>(&it->second);
    return value ? *value : fallback;
}

bool SaveStore::hasKey(const std::string& key) const { return values_.find(key) != values_.end(); }

void SaveStore::deleteKey(const std::string& key) {
    const auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    dirtyKeys_[key] = false;
}

void SaveStore::save() { commit(true); }

void SaveStore::commitIfChanged() {
    if (dirtyKeys_.empty()) return;
    commit(false);
}

void SaveStore::commit(bool fullSync) {
    if (!db_ || dirtyKeys_.empty()) return;
    // The synchronous level is applied when the pragma is prepared, not when it is stepped, so it
    // cannot be a reused statement. save() is rare; the per-frame commit never changes it.
    if (fullSync) sqlite3_exec(db_, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);

    int rc = runOnce(begin_);
    bool ok = rc == SQLITE_DONE;
    for (auto it = dirtyKeys_.begin(); ok && it != dirtyKeys_.end(); ++it) {
        const std::string& key = it->first;
        const auto value = values_.find(key);
        if (!it->second || value == values_.end()) {
            sqlite3_bind_text64(delete_, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
            rc = runOnce(delete_);
        } else {
            sqlite3_bind_text64(upsert_, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
            if (const auto* i = std::get_if<int32_t>(&value->second)) {
                sqlite3_bind_text(upsert_, 2, kKindInt.data(), static_cast<int>(kKindInt.size()), SQLITE_STATIC);
                sqlite3_bind_int(upsert_, 3, *i);
            } else if (const auto* f = std::get_if<float>(&value->second)) {
                sqlite3_bind_text(upsert_, 2, kKindFloat.data(), static_cast<int>(kKindFloat.size()), SQLITE_STATIC);
                sqlite3_bind_double(upsert_, 3, static_cast<double>(*f));
            } else {
                const auto& s = std::get<std::string>(value->second);
                sqlite3_bind_text(upsert_, 2, kKindString.data(), static_cast<int>(kKindString.size()),
                                  SQLITE_STATIC);
                sqlite3_bind_text64(upsert_, 3, s.data(), s.size(), SQLITE_STATIC, SQLITE_UTF8);
            }
            rc = runOnce(upsert_);
        }
        ok = rc == SQLITE_DONE;
    }
    if (ok) {
        rc = runOnce(commit_);
        ok = rc == SQLITE_DONE;
    }

    std::string whyNot;
    if (!ok) {
        whyNot = sqlite3_errmsg(db_);
        if (!sqlite3_get_autocommit(db_)) runOnce(rollback_);
    }
    if (fullSync) sqlite3_exec(db_, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);

    if (ok) {
        if (commitFailing_) Log::infof("save file {}: writing works again", path_);
        commitFailing_ = false;
        dirtyKeys_.clear();
        if (commitListener_) commitListener_(*this);
        return;
    }
    // The dirty marks stay, so the next commit writes the same changes again.
    if (!commitFailing_) {
        Log::errorf("save file {}: could not write {} changes ({}); will retry on the next commit", path_,
                    dirtyKeys_.size(), whyNot);
    }
    commitFailing_ = true;
}

void SaveStore::checkpoint() {
    if (!db_) return;
    const int rc = sqlite3_step(checkpoint_);
    const bool blocked = rc == SQLITE_ROW && sqlite3_column_int(checkpoint_, 0) != 0;
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        Log::errorf("save file {}: checkpoint failed ({})", path_, sqlite3_errmsg(db_));
    } else if (blocked) {
        Log::warnf("save file {}: checkpoint could not finish, another connection holds the file", path_);
    }
    sqlite3_reset(checkpoint_);
}

std::vector<SaveStore::Entry> SaveStore::entries() const {
    std::vector<Entry> out;
    out.reserve(values_.size());
    for (const auto& [key, value] : values_) out.push_back({key, value});
    return out;
}

void SaveStore::clearAll() {
    auto previous = std::move(values_);
    auto previousDirty = std::move(dirtyKeys_);
    values_.clear();
    dirtyKeys_.clear();
    if (!db_) return;
    if (runOnce(deleteAll_) != SQLITE_DONE) {
        Log::errorf("save file {}: could not clear it ({}); will retry on the next commit", path_,
                    sqlite3_errmsg(db_));
        for (const auto& [key, value] : previous) dirtyKeys_.emplace(key, false);
        for (const auto& [key, written] : previousDirty) dirtyKeys_.emplace(key, false);
    }
}

}  // namespace plat
