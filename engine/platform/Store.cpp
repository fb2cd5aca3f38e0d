/*
 * Keeps key/value settings in memory and writes them to an SQLite file on Save. Reads are answered
 * from `_values`; setters update it and note the same change in `_changes`, which Save replays in
 * one transaction. When the file cannot be opened or written for the moment, the store carries on
 * over a memory database with its whole content marked for writing, and Save tries the file again
 * at intervals. A file found damaged is renamed and a fresh one started. Nothing here takes a
 * lock, so calls must not overlap between threads.
 */
#include "engine/platform/Store.h"

#include <cctype>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fmt/format.h>
#include <sqlite3.h>

namespace eng {

namespace fs = std::filesystem;

namespace {

constexpr const char* kMemory = ":memory:";
/// How often a store waiting for its file tries it again (each try may wait for a lock).
constexpr int64_t kRetryEveryMs = 5000;

int64_t SteadyMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

bool Exec(sqlite3* db, const char* sql, std::string& error) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    error = message ? message : sqlite3_errmsg(db);
    sqlite3_free(message);
    return false;
}

/// The file as an SQLite URI that reads it as it lies, without locks or side files.
std::string SnapshotUri(const std::string& file) {
    std::error_code ec;
    const std::string path = fs::absolute(file, ec).string();
    std::string uri = "file:";
    // A space becomes `%20` and a question mark `%3F`, so no character of the path can start the
    // URI's query. The loop variable is unsigned because isalnum is undefined for negative values.
    for (unsigned char c : path) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~')
            uri += char(c);
        else
            uri += fmt::format("%{:02X}", c);
    }
    return uri + "?immutable=1";
}

/// True when no journal beside the file holds changes that a read of the file alone would miss.
bool NoJournalBeside(const std::string& file) {
    std::error_code ec;
    for (const char* side : {"-wal", "-journal"}) {
        const fs::path journal = file + side;
        // An empty journal holds nothing and does not count; one whose size cannot be read is
        // treated as holding changes.
        if (fs::exists(journal, ec) && (fs::file_size(journal, ec) != 0 || ec)) return false;
    }
    return true;
}

// Taking the length from SQLite keeps text with embedded zero bytes whole; an SQL NULL becomes an
// empty string.
std::string ColumnText(sqlite3_stmt* stmt, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    return text ? std::string(text, size_t(sqlite3_column_bytes(stmt, column))) : std::string();
}

std::string Timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &tm);
    return text;
}

} // namespace

Store::Store(const std::string& folder) {
    std::string error;
    if (folder == kMemory) {
        if (!Open(kMemory, error))
            std::fprintf(stderr, "store: cannot open a memory store: %s\n", error.c_str());
        return;
    }
    if (folder.empty()) {
        std::fprintf(stderr, "store: no data folder; settings will not be kept after this run\n");
        Open(kMemory, error);
        return;
    }
    std::error_code ec;
    fs::create_directories(folder, ec);
    _file = (fs::path(folder) / "store.db").string();
    const bool existed = fs::exists(_file, ec);
    if (existed && fs::file_size(_file, ec) == 0 && !ec)
        std::fprintf(stderr, "store: %s is empty; starting with no saved settings or progress\n",
                     _file.c_str());
    if (Open(_file, error)) return;
    Close();
    // A file that failed for another reason, such as a lock, must stay where it is; only a damaged
    // one goes on to MoveAside.
    if (existed && !_damaged) {
        KeepFileForLater(error);
        return;
    }
    if (existed) {
        MoveAside(error);
        if (Open(_file, error)) return;
        Close();
    }
    std::fprintf(stderr, "store: cannot use %s (%s); settings will not be kept after this run\n",
                 _file.c_str(), error.c_str());
    // With `_file` empty, WaitForFile declines, so the store stays in memory and does not retry
    // this path.
    _file.clear();
    Open(kMemory, error);
}

Store::~Store() {
    // Halved because subtracting INT64_MIN itself from the current time would overflow; half of it
    // still gives a gap far beyond the retry interval.
    _lastRetryMs = INT64_MIN / 2; // the last save tries the file whenever it last did
    Save();
    Close();
}

// Loads the table into `_values`, which is cleared even if opening then fails, so callers that
// need the old content take it out first. A failed call can leave `_db` set: Close must come
// before the next Open. Read-only and snapshot opens leave the write statements null, so Save
// cannot run on such a connection.
bool Store::Open(const std::string& file, std::string& error, bool readOnly, bool asSnapshot) {
    _values.clear();
    _damaged = false;
    // Only SQLite's own verdict counts as damage; every other failure (full, locked, read-only) is the
    // moment's.
    auto failed = [&] {
        // The mask reduces an extended code to its primary one, for example 267
        // (SQLITE_CORRUPT_VTAB) to 11 (SQLITE_CORRUPT).
        const int code = _db ? sqlite3_errcode(_db) & 0xff : SQLITE_NOMEM;
        _damaged = code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
        return false;
    };
    int flags = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    if (asSnapshot) flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
    const std::string name = asSnapshot ? SnapshotUri(file) : file;
    if (sqlite3_open_v2(name.c_str(), &_db, flags, nullptr) != SQLITE_OK) {
        error = _db ? sqlite3_errmsg(_db) : "out of memory";
        return failed();
    }
    // The read-only tries come after a writable one that may already have waited two seconds, so
    // they give up after 200 ms.
    sqlite3_busy_timeout(_db, readOnly || asSnapshot ? 200 : 2000);
    if (!readOnly && !asSnapshot) {
        if (!Exec(_db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;", error)) return failed();
        if (!Exec(_db, "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;",
                  error))
            return failed();
    }

    sqlite3_stmt* check = nullptr;
    const bool prepared = sqlite3_prepare_v2(_db, "PRAGMA quick_check;", -1, &check, nullptr) == SQLITE_OK;
    const int step = prepared ? sqlite3_step(check) : SQLITE_ERROR;
    // A first row other than "ok" is a finding about the file and marks it damaged. No row means
    // the check could not run, and SQLite's error code decides instead.
    const bool ok = step == SQLITE_ROW && ColumnText(check, 0) == "ok";
    const bool checked = step == SQLITE_ROW;
    sqlite3_finalize(check);
    if (!ok) {
        if (!checked) {
            error = sqlite3_errmsg(_db);
            return failed();
        }
        error = "the integrity check failed";
        _damaged = true;
        return false;
    }

    sqlite3_stmt* all = nullptr;
    if (sqlite3_prepare_v2(_db, "SELECT key, value FROM kv;", -1, &all, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(_db);
        return false;
    }
    int rc;
    while ((rc = sqlite3_step(all)) == SQLITE_ROW) {
        std::string key = ColumnText(all, 0);
        // The value column has no declared type, so SQLite keeps integers and text as they were
        // bound and the two can be told apart here. Rows of other types are not loaded.
        if (sqlite3_column_type(all, 1) == SQLITE_INTEGER)
            _values[key] = int(sqlite3_column_int64(all, 1));
        else if (sqlite3_column_type(all, 1) == SQLITE_TEXT)
            _values[key] = ColumnText(all, 1);
    }
    sqlite3_finalize(all);
    // A read that stops early must fail, or a partial set of values would pass for the whole saved
    // state.
    if (rc != SQLITE_DONE) {
        error = sqlite3_errmsg(_db);
        return failed();
    }
    if (readOnly || asSnapshot) return true;

    if (sqlite3_prepare_v2(_db, "INSERT OR REPLACE INTO kv (key, value) VALUES (?1, ?2);", -1, &_put,
                           nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(_db, "DELETE FROM kv WHERE key = ?1;", -1, &_remove, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(_db);
        return failed();
    }
    return true;
}

// Expects a closed store and an undamaged file. It tries a read-only connection and then, if no
// journal forbids it, a snapshot; whichever succeeds fills `_values` for PlayOnFromMemory to carry
// on with.
void Store::KeepFileForLater(const std::string& reason) {
    std::string error;
    bool copied = Open(_file, error, true);
    if (!copied && !_damaged && NoJournalBeside(_file)) {
        // A folder that cannot take the journal's side files (read-only, full) still lets the file itself be
        // read; with no journal beside it, the file alone is the whole saved state.
        Close();
        copied = Open(_file, error, true, true);
    }
    if (!copied) {
        Close();
        Open(kMemory, error);
        // Nothing read, nothing written back: an empty copy saved over the file would lose the player's
        // progress.
        std::fprintf(stderr,
                     "store: cannot use %s now (%s) nor read it; settings will not be kept after this run\n",
                     _file.c_str(), reason.c_str());
        _file.clear();
        return;
    }
    PlayOnFromMemory(reason);
}

// True means the store has switched to memory and will retry. False means there is no file to wait
// for (`_file` is empty) or it is already waiting (`_retryFile` is set), and the caller then
// reports the failure itself.
bool Store::WaitForFile(const std::string& reason) {
    if (_file.empty() || !_retryFile.empty()) return false;
    // The connection that failed may stay unable to write (a journal it could only open for reading), so the
    // next tries open the file afresh.
    PlayOnFromMemory(reason);
    return true;
}

void Store::PlayOnFromMemory(const std::string& reason) {
    // Taken out before Open, which clears `_values`.
    std::map<std::string, Value> values = std::move(_values);
    Close();
    std::string error;
    Open(kMemory, error);
    _values = std::move(values);
    // The copy in memory is the whole saved state and is written whole at the next try.
    _changes.clear();
    for (const auto& [key, value] : _values)
        _changes[key] = value;
    // The next write empties the table first, so a key deleted earlier does not linger in the file
    // although the rebuilt `_changes` no longer mentions it.
    _clearAll = true;
    _retryFile = _file;
    _lastRetryMs = SteadyMs();
    std::fprintf(stderr,
                 "store: cannot write %s now (%s); playing on from a copy in memory, each save tries again\n",
                 _file.c_str(), reason.c_str());
}

bool Store::ReturnToFile() {
    const int64_t now = SteadyMs();
    // At 4999 ms since the last try Save gives up at once; at 5000 ms the file is opened again.
    if (now - _lastRetryMs < kRetryEveryMs) return false;
    _lastRetryMs = now;
    std::map<std::string, Value> values = _values;
    std::map<std::string, std::optional<Value>> changes = _changes;
    const bool clearAll = _clearAll;
    Close();
    std::string error;
    const bool opened = Open(_retryFile, error);
    if (!opened) {
        Close();
        Open(kMemory, error);
    }
    // The copy in memory began as the file's content and holds every change since: it is written whole.
    _values = std::move(values);
    _changes = std::move(changes);
    _clearAll = clearAll;
    // `_retryFile` is still set, so a later Save comes back here with the restored changes.
    if (!opened) return false;
    std::fprintf(stderr, "store: %s can be written again\n", _retryFile.c_str());
    _retryFile.clear();
    return true;
}

// Statements go first because sqlite3_close refuses a connection that still has any. Finalizing
// null does nothing, and the pointers are reset, so calling this twice is harmless.
void Store::Close() {
    sqlite3_finalize(_put);
    sqlite3_finalize(_remove);
    _put = _remove = nullptr;
    if (_db) sqlite3_close(_db);
    _db = nullptr;
}

void Store::MoveAside(const std::string& reason) {
    std::error_code ec;
    std::string target = _file + ".broken-" + Timestamp();
    // If the name is taken, for example by a move within the same second, the suffix becomes -2,
    // then -3 and so on.
    for (int n = 2; fs::exists(target, ec); ++n)
        target = _file + ".broken-" + Timestamp() + "-" + std::to_string(n);
    fs::rename(_file, target, ec);
    if (ec) {
        std::fprintf(stderr, "store: %s is damaged (%s) and cannot be moved aside: %s\n", _file.c_str(),
                     reason.c_str(), ec.message().c_str());
        return;
    }
    // SQLite finds side files by the database's name, so an old -wal left here would sit beside
    // the fresh store.
    for (const char* side : {"-wal", "-shm"})
        if (fs::exists(_file + side, ec)) fs::rename(_file + side, target + side, ec);
    _movedAside = target;
    std::fprintf(stderr, "store: %s is damaged (%s); moved it to %s and started a fresh store\n",
                 _file.c_str(), reason.c_str(), target.c_str());
}

// A value stored as a string gives the fallback, even if its text is a number; nothing is
// converted.
int Store::GetInt(const std::string& key, int fallback) const {
    auto it = _values.find(key);
    if (it == _values.end()) return fallback;
    const int* value = std::get_if<int>(&it->second);
    return value ? *value : fallback;
}

std::string Store::GetString(const std::string& key, const std::string& fallback) const {
    auto it = _values.find(key);
    if (it == _values.end()) return fallback;
    const std::string* value = std::get_if<std::string>(&it->second);
    return value ? *value : fallback;
}

void Store::SetInt(const std::string& key, int value) {
    _values[key] = value;
    _changes[key] = Value(value);
}

void Store::SetString(const std::string& key, const std::string& value) {
    _values[key] = value;
    _changes[key] = Value(value);
}

bool Store::Has(const std::string& key) const {
    return _values.count(key) != 0;
}

void Store::Delete(const std::string& key) {
    // Deleting a key found in neither map records nothing, so it gives Save no work.
    if (_values.erase(key) || _changes.count(key)) _changes[key] = std::nullopt;
}

void Store::DeleteAll() {
    _values.clear();
    _changes.clear();
    // Save empties the table before it replays `_changes`, so values set after this call survive.
    _clearAll = true;
}

bool Store::Save() {
    if (!_retryFile.empty() && !ReturnToFile()) return false; // changes kept for the next try
    // With nothing to write, the result only tells whether a database is open.
    if (!_db || (_changes.empty() && !_clearAll)) return _db != nullptr;
    std::string error;
    auto fail = [&] {
        // The message is read before the rollback, which would replace the connection's last
        // error.
        if (error.empty()) error = sqlite3_errmsg(_db);
        std::string ignored;
        Exec(_db, "ROLLBACK;", ignored);
        if (!WaitForFile(error)) std::fprintf(stderr, "store: save failed: %s\n", error.c_str());
        return false;
    };
    // IMMEDIATE takes the write lock now, so a locked file shows up before any row is touched. No
    // transaction is open if this fails, hence no rollback.
    if (!Exec(_db, "BEGIN IMMEDIATE;", error)) {
        if (!WaitForFile(error)) std::fprintf(stderr, "store: save failed: %s\n", error.c_str());
        return false;
    }
    if (_clearAll && !Exec(_db, "DELETE FROM kv;", error)) return fail();
    for (const auto& [key, value] : _changes) {
        sqlite3_stmt* stmt = value ? _put : _remove;
        // A statement must be reset before it can be bound again, and a reset alone keeps the old
        // bindings.
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        sqlite3_bind_text(stmt, 1, key.data(), int(key.size()), SQLITE_TRANSIENT);
        if (value) {
            if (const int* i = std::get_if<int>(&*value))
                sqlite3_bind_int64(stmt, 2, *i);
            else {
                const std::string& s = std::get<std::string>(*value);
                sqlite3_bind_text(stmt, 2, s.data(), int(s.size()), SQLITE_TRANSIENT);
            }
        }
        if (sqlite3_step(stmt) != SQLITE_DONE) {
            error = sqlite3_errmsg(_db);
            sqlite3_reset(stmt);
            return fail();
        }
        sqlite3_reset(stmt);
    }
    if (!Exec(_db, "COMMIT;", error)) return fail();
    // Forgotten only after the commit succeeds; a failed save leaves the content marked for the
    // next one.
    _changes.clear();
    _clearAll = false;
    return true;
}

} // namespace eng
