#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

// The settings store: bool, int and text keys in an SQLite file. Writes are
// held in an open transaction until flush() commits them, so a crash loses
// at most the writes since the last flush and never corrupts the store.
// Keys and values only ever reach SQLite as bound parameters.
class UserDefaults {
public:
    static constexpr const char* kInMemory = ":memory:";

    static UserDefaults& instance();

    // The store file in `dataDir`, or, when it is empty, in the user's data
    // folder: $XDG_DATA_HOME/lastwall/settings.db, else
    // ~/.local/share/lastwall/settings.db.
    static std::string defaultPath(const std::string& dataDir = "");

    UserDefaults() = default;
    UserDefaults(const UserDefaults&) = delete;
    UserDefaults& operator=(const UserDefaults&) = delete;
    ~UserDefaults();

    // Opens (or creates) the store file, creating its folder; kInMemory
    // keeps the store in memory. A file that is not a valid database is
    // moved aside under a new name, logged, and a fresh store started.
    // False, with a log line, when no store could be opened.
    bool open(const std::string& path);
    // Commits what is pending, then closes.
    void close();
    bool isOpen() const { return m_db != nullptr; }
    const std::string& path() const { return m_path; }

    // A key that is absent, or that holds another type, yields the fallback.
    bool getBool(const std::string& key, bool fallback = false) const;
    // An int key whose stored value does not fit an int yields the fallback.
    int getInt(const std::string& key, int fallback = 0) const;
    // The same int keys at full width, for time stamps; values written by
    // setInt read back unchanged.
    std::int64_t getInt64(const std::string& key, std::int64_t fallback = 0) const;
    std::string getString(const std::string& key, const std::string& fallback = "") const;
    void setBool(const std::string& key, bool value);
    void setInt(const std::string& key, int value);
    void setInt64(const std::string& key, std::int64_t value);
    void setString(const std::string& key, const std::string& value);
    void flush();

    // Every key with its value as text ("true"/"false" for bools); for reports.
    std::map<std::string, std::string> allValues() const;

    // Number of set calls since the store was opened.
    std::size_t writeCount() const { return m_writes; }

private:
    enum class ValueType { Bool = 0, Int = 1, Text = 2 };

    enum class OpenResult { Opened, NotADatabase, Failed };
    OpenResult tryOpen(const std::string& path);
    OpenResult failOpen(const char* what, OpenResult result);
    static bool keepAside(const std::string& path);
    // Closes without committing.
    void discardConnection();
    bool exec(const char* sql) const;
    void logError(const char* what) const;

    // Steps the read statement for `key`; true when the key holds `type`,
    // its value then being column 1. The caller resets the statement.
    bool seek(const std::string& key, ValueType type) const;
    // Binds key and type to the write statement (the caller binds the value
    // as parameter 3), or false when the store is closed.
    bool beginWrite(const std::string& key, ValueType type);
    void finishWrite(const std::string& key);

    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_read = nullptr;
    sqlite3_stmt* m_write = nullptr;
    sqlite3_stmt* m_all = nullptr;
    std::string m_path;
    std::size_t m_writes = 0;
};

}  // namespace eng
