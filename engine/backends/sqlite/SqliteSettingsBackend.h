#pragma once

#include "engine/platform/SettingsBackend.h"

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

// A settings store in an SQLite file (or in memory for ":memory:"), for
// desktop, headless and the JVM. The file is locked for this process
// (`<file>.lock`), so a second instance on the same folder cannot open it.
// A file that is not a valid database, or whose settings table has another
// layout, is moved aside under a new name and a fresh store started. A
// commit goes into the write-ahead journal, which survives the process
// dying; it reaches the disk itself at the next checkpoint
// (kCheckpointPages) or close, so a power cut can take back the latest
// commits, always whole and newest first. Keys and values only ever reach
// SQLite as bound parameters.
class SqliteSettingsBackend : public SettingsBackend {
public:
    // How long a write waits for another connection's lock before it fails.
    static constexpr int kBusyTimeoutMs = 2000;
    // Journal pages (4 KiB each) after which a commit also copies the
    // journal into the store and syncs the disk.
    static constexpr int kCheckpointPages = 1000;

    // settings.db in `dataDir`, or, when it is empty, in the user's data
    // folder: $XDG_DATA_HOME/lastwall/, else ~/.local/share/lastwall/.
    static std::string defaultPath(const std::string& dataDir);

    SqliteSettingsBackend() = default;
    ~SqliteSettingsBackend() override;
    SqliteSettingsBackend(const SqliteSettingsBackend&) = delete;
    SqliteSettingsBackend& operator=(const SqliteSettingsBackend&) = delete;

    bool open(const std::string& path) override;
    void close() override;
    bool isOpen() const override { return m_db != nullptr; }
    const std::string& problem() const override { return m_problem; }
    std::optional<Value> read(const std::string& key) const override;
    std::map<std::string, Value> readAll() const override;
    bool write(const std::string& key, const Value& value, std::string& failure) override;
    bool holdingWrites() const override;
    bool commit(std::string& failure) override;
    void holdWrites() override;

private:
    enum class OpenResult { Opened, NotADatabase, Failed };
    bool lock(const std::string& path);
    void unlock();
    OpenResult tryOpen(const std::string& path);
    bool hasOurLayout() const;
    bool isWritable(const std::string& path) const;
    OpenResult failOpen(const char* what, OpenResult result);
    static bool keepAside(const std::string& path);
    // Closes without committing.
    void discardConnection();
    bool exec(const char* sql) const;
    void logError(const char* what) const;

    sqlite3* m_db = nullptr;
    int m_lockFile = -1;
    sqlite3_stmt* m_read = nullptr;
    sqlite3_stmt* m_write = nullptr;
    sqlite3_stmt* m_all = nullptr;
    std::string m_path;
    std::string m_problem;
};

}  // namespace eng
