#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

/// The persistent key-value store of integers and strings (an SQLite file in the user's data folder).
///
/// Reads and writes work on memory; Save() commits every change since the last save in one transaction,
/// so a kill at any moment keeps exactly the state of some completed save. Only a file SQLite finds damaged
/// (corrupt, not a database, failing its integrity check) is moved aside for a fresh store. A healthy file
/// that cannot be written now (a full disk, a lock held by another process, a read-only folder) is kept: the
/// game plays on from a copy of it in memory and each save tries the file again.
class Store {
public:
    /// Opens (or creates) the store in `folder`; the folder ":memory:" keeps nothing on disk.
    explicit Store(const std::string& folder);
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    int GetInt(const std::string& key, int fallback = 0) const;
    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    /// Stores an integer under `key`, replacing any value of either type.
    void SetInt(const std::string& key, int value);
    /// Stores a string under `key`, replacing any value of either type.
    void SetString(const std::string& key, const std::string& value);
    bool Has(const std::string& key) const;
    void Delete(const std::string& key);
    /// Removes every key.
    void DeleteAll();
    /// Writes every change since the last save to disk; false (changes kept for the next try) on failure.
    bool Save();

    /// The store's file; empty for a memory store.
    const std::string& FilePath() const { return _file; }
    /// The file a damaged store was moved to when this one was opened; empty if none was.
    const std::string& MovedAsidePath() const { return _movedAside; }
    /// The store's file could not be written when opened or at the last try: changes live in memory for now.
    bool WaitingForFile() const { return !_retryFile.empty(); }

private:
    using Value = std::variant<int, std::string>;

    bool Open(const std::string& file, std::string& error, bool readOnly = false, bool asSnapshot = false);
    void Close();
    void MoveAside(const std::string& reason);
    /// Plays on from a read-only copy of a healthy file that cannot be written now.
    void KeepFileForLater(const std::string& reason);
    /// After a failed save: plays on from memory and tries the file afresh at the next saves (false for a
    /// store without a file).
    bool WaitForFile(const std::string& reason);
    /// Closes the file and plays on from the values in memory, to be written whole at a later save.
    void PlayOnFromMemory(const std::string& reason);
    /// Tries the file again (at most every few seconds); true once the store writes to it again.
    bool ReturnToFile();

    std::string _file;
    std::string _movedAside;
    sqlite3* _db = nullptr;
    sqlite3_stmt* _put = nullptr;
    sqlite3_stmt* _remove = nullptr;
    std::map<std::string, Value> _values;
    std::map<std::string, std::optional<Value>> _changes;
    bool _clearAll = false;
    bool _damaged = false;    // the last failed Open found the file damaged, not merely unwritable
    std::string _retryFile;   // a healthy file to go back to; empty when the store writes where it should
    int64_t _lastRetryMs = 0; // when ReturnToFile last tried, on a steady clock
};

} // namespace eng
