#include "platform/store/SaveStore.h"

#include <array>
#include <cfloat>
#include <chrono>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <limits>
#include <optional>
#include <string_view>
#include <system_error>

#include <charconv>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/store/SaveWriter.h"
#include "platform/store/WalCheckpointer.h"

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

// Only these say the file itself is damaged. Everything else (a full disk, an I/O error, a
// read-only file or file system, a directory in the way, a lock) is a fault of the device or the
// path, and the file must be kept exactly as it is.
bool isDamage(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

constexpr const char* kCreateSetAside =
    "CREATE TABLE IF NOT EXISTS set_aside(key TEXT, kind TEXT, value, reason TEXT, at TEXT)";

// A read-only URI for a path, with the characters that URIs give a meaning escaped.
std::string readOnlyUri(const std::string& path, bool immutable) {
    std::string uri = "file:";
    for (const char c : path) {
        if (c == '%' || c == '?' || c == '#')
            uri += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        else
            uri += c;
    }
    return uri + (immutable ? "?mode=ro&immutable=1" : "?mode=ro");
}

const char* kindName(const SaveStore::Value& v) {
    return std::holds_alternative<int32_t>(v) ? "an int" : std::holds_alternative<float>(v) ? "a float" : "a string";
}

std::string shown(const SaveStore::Value& v) {
    if (const auto* i = std::get_if<int32_t>(&v)) return std::to_string(*i);
    if (const auto* f = std::get_if<float>(&v)) return fmt::format("{}", *f);
    return "\"" + std::get<std::string>(v) + "\"";
}

// A whole number in the text, all of it, within 32 bits; or a decimal number, cut toward zero.
std::optional<int32_t> intFromText(std::string_view text) {
    int64_t whole = 0;
    const char* end = text.data() + text.size();
    if (auto [p, ec] = std::from_chars(text.data(), end, whole); ec == std::errc() && p == end) {
        if (whole < std::numeric_limits<int32_t>::min() || whole > std::numeric_limits<int32_t>::max()) return std::nullopt;
        return static_cast<int32_t>(whole);
    }
    double d = 0;
    if (auto [p, ec] = std::from_chars(text.data(), end, d); ec == std::errc() && p == end && std::isfinite(d) &&
                                                             d >= -2147483648.0 && d < 2147483648.0)
        return static_cast<int32_t>(d);
    return std::nullopt;
}

std::optional<int32_t> asInt(const SaveStore::Value& v) {
    if (const auto* f = std::get_if<float>(&v)) {
        const double d = static_cast<double>(*f);
        if (std::isfinite(d) && d >= -2147483648.0 && d < 2147483648.0) return static_cast<int32_t>(d);
        return std::nullopt;
    }
    if (const auto* s = std::get_if<std::string>(&v)) return intFromText(*s);
    return std::get<int32_t>(v);
}

std::optional<float> asFloat(const SaveStore::Value& v) {
    if (const auto* i = std::get_if<int32_t>(&v)) return static_cast<float>(*i);
    if (const auto* s = std::get_if<std::string>(&v)) {
        float f = 0;
        const char* end = s->data() + s->size();
        if (auto [p, ec] = std::from_chars(s->data(), end, f); ec == std::errc() && p == end) return f;
        return std::nullopt;
    }
    return std::get<float>(v);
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

// The key's entry, put in when missing with a node that an earlier erase kept: keys that come and go
// every frame (a hit's "Damage", the change marks cleared at each commit) reuse their node and its
// key's buffer instead of allocating both again.
template <typename Map>
typename Map::iterator findOrInsert(Map& map, std::vector<typename Map::node_type>& spare, const std::string& key,
                                    const typename Map::mapped_type& fresh) {
    const auto it = map.lower_bound(key);
    if (it != map.end() && it->first == key) return it;
    if (spare.empty()) return map.emplace_hint(it, key, fresh);
    typename Map::node_type node = std::move(spare.back());
    spare.pop_back();
    node.key().assign(key);
    node.mapped() = fresh;
    return map.insert(it, std::move(node));
}

template <typename Map>
void eraseKeepingNode(Map& map, std::vector<typename Map::node_type>& spare, typename Map::iterator it) {
    spare.push_back(map.extract(it));
}

template <typename Map>
void clearKeepingNodes(Map& map, std::vector<typename Map::node_type>& spare) {
    while (!map.empty()) spare.push_back(map.extract(map.begin()));
}

template <typename T>
void assign(SaveStore::ValueMap& values, std::vector<SaveStore::ValueMap::node_type>& spare, const std::string& key,
            const T& value) {
    const auto it = values.find(key);
    if (it == values.end()) {
        findOrInsert(values, spare, key, SaveStore::Value(value));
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

SaveStore::SaveStore() = default;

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
    heldElsewhere_ = false;
    std::string whyNot;
    OpenFailure failure = OpenFailure::none;
    std::error_code ec;
    const fs::path parent = fs::path(path).parent_path();
    if (!parent.empty() && !fs::is_directory(parent, ec) && !fs::create_directories(parent, ec) && ec) {
        whyNot = fmt::format("cannot create its folder {}: {}", parent.string(), ec.message());
        failure = OpenFailure::fault;
    } else if (!lockAgainstOtherGames(path)) {
        heldElsewhere_ = true;
        Log::errorf("save file {} is in use by another copy of the game; this one does not touch it", path);
        values_ = std::move(before);
        path_.clear();
        return false;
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
            failure = OpenFailure::fault;  // leave the file as it is for someone to look at
        }
    }

    if (failure != OpenFailure::none) {
        // The file is kept exactly as it is; the game plays on from what could be read of it and
        // writes everything once the file can be written again.
        const bool read = fs::exists(path, ec) && readWhatCan(path);
        Log::errorf("cannot write save file {} ({}); {}, progress is kept in memory and saved once the file can be "
                    "written",
                    path, whyNot, read ? fmt::format("read {} keys from it", values_.size()) : "nothing could be read");
        layOver(before);
        writeFault_ = true;
        retryTicks_ = 0;
        return false;
    }
    layOver(before);
    Log::infof("save file {}: loaded {} keys", path, values_.size());
    return true;
}

// Memory held the previous file's keys plus changes made while no file took them; only the changes
// carry over onto what was just loaded.
void SaveStore::layOver(std::map<std::string, Value, std::less<>>& before) {
    for (const auto& [key, written] : dirtyKeys_) {
        if (!written) {
            values_.erase(key);
        } else if (const auto it = before.find(key); it != before.end()) {
            values_.insert_or_assign(key, std::move(it->second));
        }
    }
}

// A read-only look at a file that cannot be written. The immutable form reads the main file even
// where SQLite cannot make its shared-memory file (a read-only folder, a directory at a path it
// needs); it skips the WAL, which such a fault makes unreadable anyway.
bool SaveStore::readWhatCan(const std::string& path) {
    for (const bool immutable : {false, true}) {
        const std::string uri = readOnlyUri(path, immutable);
        if (sqlite3_open_v2(uri.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK) {
            sqlite3_extended_result_codes(db_, 1);
            std::string whyNot;
            const bool read = loadAll(whyNot) == OpenFailure::none;
            closeDb();
            if (read) return true;
        } else {
            closeDb();
        }
    }
    values_.clear();
    return false;
}

void SaveStore::retryWritable() {
    auto before = std::move(values_);
    values_.clear();
    std::string whyNot;
    if (openFile(path_, whyNot) != OpenFailure::none) {
        values_ = std::move(before);
        return;
    }
    layOver(before);
    writeFault_ = false;
    Log::infof("save file {}: writing works again; saving every change kept meanwhile", path_);
}

bool SaveStore::lockAgainstOtherGames(const std::string& path) {
    if (lockFd_ >= 0) return true;
    // A lock file of its own: closing any descriptor of the save file itself would drop SQLite's
    // own locks on it.
    const std::string lockPath = path + "-lock";
    int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) fd = ::open(lockPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return true;  // a folder that cannot be written: no copy can write the save either
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool held = errno == EWOULDBLOCK;
        ::close(fd);
        return !held;
    }
    lockFd_ = fd;
    return true;
}

void SaveStore::unlock() {
    if (lockFd_ < 0) return;
    ::close(lockFd_);  // the kernel drops the lock with it, also when the game is killed
    lockFd_ = -1;
}

SaveStore::OpenFailure SaveStore::openFile(const std::string& path, std::string& whyNot) {
    const auto fail = [&](int rc, std::string why) {
        whyNot = std::move(why);
        // Closing the last connection would checkpoint the WAL into the file (and delete it),
        // changing the very bytes that are about to be moved aside for someone to look at.
        if (db_) sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        closeDb();
        return isDamage(rc) ? OpenFailure::damaged : OpenFailure::fault;
    };
    const auto errorText = [&] { return std::string(sqlite3_errmsg(db_)); };

    int rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return fail(rc, db_ ? errorText() : sqlite3_errstr(rc));
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    // SQLite falls back to reading a file it may not write; every commit would then fail while the
    // fault stays, and go on failing after it is gone, so it counts as a fault now.
    if (sqlite3_db_readonly(db_, "main") == 1) return fail(SQLITE_READONLY, "the file is read-only");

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
    // A passive checkpoint folds the WAL back whenever it reaches the bound (the checkpoint
    // thread takes this over once it runs), and a WAL that grew past the size limit is cut back to
    // it, so a long scene cannot fill the disk. The full checkpoints at scene load and pause still
    // empty it.
    rc = sqlite3_exec(db_,
                      fmt::format("PRAGMA synchronous = NORMAL; PRAGMA wal_autocheckpoint = {}; "
                                  "PRAGMA journal_size_limit = {}",
                                  kWalCheckpointPages, 2 * kWalCheckpointPages * 4096)
                          .c_str(),
                      nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail(rc, errorText());
    rc = sqlite3_exec(db_, kCreateTable, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail(rc, errorText());
    rc = sqlite3_exec(db_, kCreateSetAside, nullptr, nullptr, nullptr);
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
        {&setAside_,
         "INSERT INTO set_aside(key, kind, value, reason, at) SELECT key, kind, value, ?2, ?3 FROM store WHERE key = ?1"},
    };
    for (const auto& [stmt, sql] : statements) {
        rc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr);
        if (rc != SQLITE_OK) return fail(rc, errorText());
    }

    const OpenFailure loaded = loadAll(whyNot);
    if (loaded != OpenFailure::none) return fail(loaded == OpenFailure::damaged ? SQLITE_CORRUPT : SQLITE_IOERR, whyNot);
    if (!setAsideUnreadable()) return fail(sqlite3_errcode(db_), errorText());
    reportOpened();
    // Without a second connection the WAL is still checkpointed, inside the commit that fills it.
    checkpointer_ = std::make_unique<WalCheckpointer>(db_, path, kWalCheckpointPages);
    if (!checkpointer_->started()) {
        Log::warnf("save file {}: no checkpoint thread; the commit that fills the WAL checkpoints it", path);
        checkpointer_.reset();
    }
    if (changes_.size() < kChangesPerFrameRoom) changes_.resize(kChangesPerFrameRoom);
    writer_ = std::make_unique<SaveWriter>([this] { writeHandedOff(); });
    return OpenFailure::none;
}

// The listener follows what the file holds: first all of it, then each commit's changes.
void SaveStore::reportOpened() {
    if (!commitListener_) return;
    std::vector<Change> held;
    held.reserve(values_.size());
    for (const auto& [key, value] : values_) held.push_back({key, value, true});
    commitListener_(Commit{Time::frameCount(), held, true});
}

// Rows that could not be read move from `store` into `set_aside`, so nothing the game writes later
// overwrites them and someone can still look at them.
bool SaveStore::setAsideUnreadable() {
    if (unreadableKeys_.empty()) return true;
    if (runOnce(begin_) != SQLITE_DONE) return false;
    const std::string at = utcStamp();
    bool ok = true;
    for (const std::string& key : unreadableKeys_) {
        sqlite3_bind_text64(setAside_, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
        sqlite3_bind_text(setAside_, 2, "unreadable", -1, SQLITE_STATIC);
        sqlite3_bind_text64(setAside_, 3, at.data(), at.size(), SQLITE_STATIC, SQLITE_UTF8);
        sqlite3_bind_text64(delete_, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
        ok = ok && runOnce(setAside_) == SQLITE_DONE && runOnce(delete_) == SQLITE_DONE;
    }
    ok = ok && runOnce(commit_) == SQLITE_DONE;
    if (!ok) {
        if (!sqlite3_get_autocommit(db_)) runOnce(rollback_);
        return false;
    }
    Log::warnf("save file {}: set aside {} unreadable keys in its table set_aside", path_, unreadableKeys_.size());
    unreadableKeys_.clear();
    return true;
}

SaveStore::OpenFailure SaveStore::loadAll(std::string& whyNot) {
    unreadableKeys_.clear();
    Statement rows(db_, "SELECT key, kind, value FROM store");
    int rc = rows.prepareResult();
    // A file with no store table yet (read-only, so never created) holds no keys.
    if (!rows.ok() && sqlite3_db_readonly(db_, "main") == 1 && (rc & 0xff) == SQLITE_ERROR) return OpenFailure::none;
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
                unreadableKeys_.emplace_back(key);
                continue;
            }
            values_.insert_or_assign(std::string(key), std::move(value));
        }
    }
    if (rc == SQLITE_DONE) return OpenFailure::none;
    whyNot = sqlite3_errmsg(db_);
    values_.clear();
    return isDamage(rc) ? OpenFailure::damaged : OpenFailure::fault;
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
    settle();
    writer_.reset();
    checkpointer_.reset();
    for (sqlite3_stmt** stmt : {&upsert_, &delete_, &deleteAll_, &begin_, &commit_, &rollback_, &checkpoint_, &setAside_}) {
        sqlite3_finalize(*stmt);
        *stmt = nullptr;
    }
    sqlite3_close_v2(db_);
    db_ = nullptr;
}

void SaveStore::close() {
    if (writeFault_) retryWritable();  // one last try, so a fault that is gone by now loses nothing
    if (db_) {
        commitIfChanged();
        closeDb();
    }
    unlock();
    path_.clear();
    commitFailing_ = false;
    writeFault_ = false;
}

// The row the file holds under a key that now gets a value of another kind is copied to
// `set_aside` by the next commit, before the new value overwrites it.
void SaveStore::noteKindChange(const std::string& key, size_t newKind) {
    const auto it = values_.find(key);
    if (it != values_.end() && it->second.index() != newKind) kindChanged_.insert(key);
}

void SaveStore::logCrossKindRead(const std::string& key, const Value& value, const char* wanted, bool readable) const {
    if (!crossKindLogged_.insert(key).second) return;
    if (readable) {
        Log::warnf("save key \"{}\" holds {} ({}); read as {} of the same number", key, kindName(value), shown(value),
                   wanted);
    } else {
        Log::errorf("save key \"{}\" holds {} ({}) that is no number; read as the default, and the value is set "
                    "aside before anything overwrites it",
                    key, kindName(value), shown(value));
    }
}

void SaveStore::markDirty(const std::string& key, bool written) {
    findOrInsert(dirtyKeys_, spareDirty_, key, written)->second = written;
}

void SaveStore::setInt(const std::string& key, int32_t value) {
    noteKindChange(key, 0);
    assign(values_, spareValues_, key, value);
    markDirty(key, true);
}

int32_t SaveStore::getInt(const std::string& key, int32_t fallback) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (const auto* value = std::get_if<int32_t>(&it->second)) return *value;
    // The game writes each key with one kind; another kind is a hand edit or an older writer.
    // A number is still that number: a balance must not read as 0 and then be overwritten.
    const std::optional<int32_t> number = asInt(it->second);
    logCrossKindRead(key, it->second, "an int", number.has_value());
    return number.value_or(fallback);
}

void SaveStore::setFloat(const std::string& key, float value) {
    noteKindChange(key, 1);
    assign(values_, spareValues_, key, value);
    markDirty(key, true);
}

float SaveStore::getFloat(const std::string& key, float fallback) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (const auto* value = std::get_if<float>(&it->second)) return *value;
    const std::optional<float> number = asFloat(it->second);
    logCrossKindRead(key, it->second, "a float", number.has_value());
    return number.value_or(fallback);
}

void SaveStore::setString(const std::string& key, const std::string& value) {
    noteKindChange(key, 2);
    assign(values_, spareValues_, key, value);
    markDirty(key, true);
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
    eraseKeepingNode(values_, spareValues_, it);
    markDirty(key, false);
}

void SaveStore::save() {
    if (writeFault_) retryWritable();
    commit(true);
}

void SaveStore::commitIfChanged() {
    if (writeFault_ && ++retryTicks_ >= kRetryWritableEvery) {
        retryTicks_ = 0;
        retryWritable();
    }
    settle();
    if (dirtyKeys_.empty()) return;
    commit(false);
}

void SaveStore::handOffFrame() {
    settle();
    // A kind change copies the old row aside first, and a failing file is retried where its
    // result is seen at once: both are rare and take the commit that returns written.
    if (!writer_ || commitFailing_ || !kindChanged_.empty()) {
        commitIfChanged();
        return;
    }
    if (dirtyKeys_.empty()) return;
    takeChanges();
    clearKeepingNodes(dirtyKeys_, spareDirty_);
    handedOff_ = true;
    writer_->post();
}

void SaveStore::setCommitListener(std::function<void(const Commit&)> listener) {
    settle();
    commitListener_ = std::move(listener);
}

void SaveStore::commit(bool fullSync) {
    settle();
    if (!db_ || dirtyKeys_.empty()) return;
    // The synchronous level is applied when the pragma is prepared, not when it is stepped, so it
    // cannot be a reused statement. save() is rare; the per-frame commit never changes it.
    if (fullSync) sqlite3_exec(db_, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
    takeChanges();
    std::string whyNot;
    const bool ok = writeChanges(true, whyNot);
    if (fullSync) sqlite3_exec(db_, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
    if (ok) {
        clearKeepingNodes(dirtyKeys_, spareDirty_);
        kindChanged_.clear();
        wroteChanges();
        return;
    }
    // The dirty marks stay, so the next commit writes the same changes again.
    failedToWrite(whyNot);
}

// The changed keys with their values as they are now, into room kept from commit to commit.
void SaveStore::takeChanges() {
    if (changes_.size() < dirtyKeys_.size()) changes_.resize(dirtyKeys_.size());
    size_t n = 0;
    for (const auto& [key, written] : dirtyKeys_) {
        Change& change = changes_[n++];
        change.key.assign(key);
        const auto value = values_.find(key);
        change.written = written && value != values_.end();
        if (change.written) change.value = value->second;
    }
    changeCount_ = n;
    changesFrame_ = Time::frameCount();
}

// One transaction with the taken changes, on the thread that commits; touches neither map.
bool SaveStore::writeChanges(bool withSetAside, std::string& whyNot) {
    int rc = runOnce(begin_);
    bool ok = rc == SQLITE_DONE;
    if (ok && withSetAside && !kindChanged_.empty()) {
        const std::string at = utcStamp();
        for (auto it = kindChanged_.begin(); ok && it != kindChanged_.end(); ++it) {
            sqlite3_bind_text64(setAside_, 1, it->data(), it->size(), SQLITE_STATIC, SQLITE_UTF8);
            sqlite3_bind_text(setAside_, 2, "overwritten by another kind", -1, SQLITE_STATIC);
            sqlite3_bind_text64(setAside_, 3, at.data(), at.size(), SQLITE_STATIC, SQLITE_UTF8);
            rc = runOnce(setAside_);
            ok = rc == SQLITE_DONE;
        }
    }
    for (size_t i = 0; ok && i < changeCount_; ++i) ok = writeChange(changes_[i]) == SQLITE_DONE;
    if (ok) ok = runOnce(commit_) == SQLITE_DONE;
    if (!ok) {
        whyNot = sqlite3_errmsg(db_);
        if (!sqlite3_get_autocommit(db_)) runOnce(rollback_);
        return false;
    }
    if (commitListener_) commitListener_(Commit{changesFrame_, {changes_.data(), changeCount_}});
    return true;
}

int SaveStore::writeChange(const Change& change) {
    const std::string& key = change.key;
    if (!change.written) {
        sqlite3_bind_text64(delete_, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
        return runOnce(delete_);
    }
    sqlite3_bind_text64(upsert_, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (const auto* i = std::get_if<int32_t>(&change.value)) {
        sqlite3_bind_text(upsert_, 2, kKindInt.data(), static_cast<int>(kKindInt.size()), SQLITE_STATIC);
        sqlite3_bind_int(upsert_, 3, *i);
    } else if (const auto* f = std::get_if<float>(&change.value)) {
        sqlite3_bind_text(upsert_, 2, kKindFloat.data(), static_cast<int>(kKindFloat.size()), SQLITE_STATIC);
        sqlite3_bind_double(upsert_, 3, static_cast<double>(*f));
    } else {
        const auto& s = std::get<std::string>(change.value);
        sqlite3_bind_text(upsert_, 2, kKindString.data(), static_cast<int>(kKindString.size()), SQLITE_STATIC);
        sqlite3_bind_text64(upsert_, 3, s.data(), s.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    return runOnce(upsert_);
}

// Runs on the writer thread.
void SaveStore::writeHandedOff() { handOffWritten_ = writeChanges(false, handOffWhyNot_); }

// Takes the result of the frame handed over, waiting for it if it is still being written. A frame
// that did not reach the file gets its dirty marks back (newer marks of the same keys stay).
void SaveStore::settle() {
    if (!handedOff_) return;
    writer_->wait();
    handedOff_ = false;
    if (handOffWritten_) {
        wroteChanges();
        return;
    }
    for (size_t i = 0; i < changeCount_; ++i) {
        const Change& change = changes_[i];
        if (dirtyKeys_.find(change.key) == dirtyKeys_.end()) markDirty(change.key, change.written);
    }
    failedToWrite(handOffWhyNot_);
}

void SaveStore::wroteChanges() {
    if (commitFailing_) Log::infof("save file {}: writing works again", path_);
    commitFailing_ = false;
}

void SaveStore::failedToWrite(const std::string& whyNot) {
    if (!commitFailing_) {
        Log::errorf("save file {}: could not write {} changes ({}); will retry on the next commit", path_,
                    dirtyKeys_.size(), whyNot);
    }
    commitFailing_ = true;
    // A full disk may be the WAL's own doing: folding it back into the file and cutting it frees
    // what it held for the next try.
    sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
}

void SaveStore::checkpoint() {
    settle();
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
    settle();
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
