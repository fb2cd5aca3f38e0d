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
/// so a kill at any moment keeps exactly the state of some completed save. A damaged file is moved aside
/// and a fresh store is used.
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

private:
    using Value = std::variant<int, std::string>;

    bool Open(const std::string& file, std::string& error);
    void Close();
    void MoveAside(const std::string& reason);

    std::string _file;
    std::string _movedAside;
    sqlite3* _db = nullptr;
    sqlite3_stmt* _put = nullptr;
    sqlite3_stmt* _remove = nullptr;
    std::map<std::string, Value> _values;
    std::map<std::string, std::optional<Value>> _changes;
    bool _clearAll = false;
};

} // namespace eng
