#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/platform/SettingsBackend.h"

namespace eng {

// The settings store: bool, int and text keys in the platform's store (an
// SQLite file natively, see SqliteSettingsBackend). Writes are held until
// flush() commits them at once, so a crash loses at most the writes since
// the last flush and never corrupts the store.
class UserDefaults {
public:
    static constexpr const char* kInMemory = ":memory:";

    static UserDefaults& instance();

    // The platform's store for `dataDir`, or, when it is empty, in the
    // user's own place (natively $XDG_DATA_HOME/lastwall/settings.db, else
    // ~/.local/share/lastwall/settings.db).
    static std::string defaultPath(const std::string& dataDir = "");

    UserDefaults() = default;
    UserDefaults(const UserDefaults&) = delete;
    UserDefaults& operator=(const UserDefaults&) = delete;
    ~UserDefaults();

    // Opens (or creates) the store through the platform's settings storage;
    // kInMemory keeps the store in memory. Natively the file is locked for
    // this process (`<file>.lock`): a second instance on the same folder
    // cannot open it, and a file that is not a valid database, or whose
    // settings table has another layout, is moved aside under a new name,
    // logged, and a fresh store started. A store that cannot be written (a
    // read-only file or folder) is opened for reading only: that is logged
    // once and every write is counted in lostWrites(). False, with a log
    // line and the reason in problem(), when no store could be opened.
    bool open(const std::string& path);
    // Commits what is pending, then closes.
    void close();
    bool isOpen() const { return m_backend && m_backend->isOpen(); }
    const std::string& path() const { return m_path; }
    // True while what is written is kept.
    bool keepsWrites() const { return isOpen() && m_problem.empty(); }
    // Why the store could not be opened, or why it keeps nothing; empty
    // when it works.
    const std::string& problem() const { return m_problem; }
    // Writes asked for since open() that the store did not keep: refused by
    // a read-only or closed store, or failed in the store or in their commit.
    std::size_t lostWrites() const { return m_lostWrites; }
    // Why writes were lost: problem(), else what the last failed write or
    // commit said; empty while none was lost.
    std::string lossReason() const;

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

    // Told just before each commit (the store then reads as it will be
    // committed) and once it has succeeded; for the kill harness, which
    // checks that what was committed survives a kill.
    enum class CommitPhase { Committing, Committed };
    void setCommitObserver(std::function<void(CommitPhase)> observer) { m_commitObserver = std::move(observer); }

    // Number of set calls since the store was opened.
    std::size_t writeCount() const { return m_writes; }

private:
    using Value = SettingsBackend::Value;
    using Type = SettingsBackend::Type;

    // The value of `key` when it holds `type`.
    std::optional<Value> seek(const std::string& key, Type type) const;
    void write(const std::string& key, const Value& value);
    // Commits what is pending; the writes since the last commit are lost
    // when it fails.
    void commit();

    std::unique_ptr<SettingsBackend> m_backend;
    std::string m_path;
    std::size_t m_writes = 0;
    std::size_t m_uncommitted = 0;
    std::size_t m_lostWrites = 0;
    std::string m_problem;
    std::string m_writeFailure;
    std::function<void(CommitPhase)> m_commitObserver;
};

}  // namespace eng
