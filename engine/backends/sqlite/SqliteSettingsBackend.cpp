#include "engine/backends/sqlite/SqliteSettingsBackend.h"

#include <fcntl.h>
#include <pwd.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <iterator>

#include "engine/base/Log.h"
#include "engine/storage/UserDefaults.h"

namespace eng {

namespace fs = std::filesystem;

namespace {

constexpr const char* kFileName = "settings.db";

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)";
constexpr const char* kReadSql = "SELECT type, value FROM settings WHERE key = ?1";
constexpr const char* kWriteSql =
    "INSERT INTO settings (key, type, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";
constexpr const char* kAllSql = "SELECT key, type, value FROM settings ORDER BY key";

using Type = SettingsBackend::Type;
using Value = SettingsBackend::Value;

// Resets a statement when the reading scope ends.
struct StatementReset {
    sqlite3_stmt* statement;
    ~StatementReset() {
        if (statement) sqlite3_reset(statement);
    }
};

bool isDamage(int code) {
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
}

std::string homeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* entry = getpwuid(getuid())) return entry->pw_dir;
    return ".";
}

std::string utcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm calendar{};
    gmtime_r(&now, &calendar);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &calendar);
    return text;
}

std::string columnText(sqlite3_stmt* statement, int column) {
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return bytes ? std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))) : "";
}

void bindText(sqlite3_stmt* statement, int index, const std::string& text) {
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

// The value in columns `typeColumn` and the one after; nothing for a type
// this store never writes.
std::optional<Value> columnValue(sqlite3_stmt* statement, int typeColumn) {
    const int type = sqlite3_column_int(statement, typeColumn);
    switch (type) {
        case static_cast<int>(Type::Bool):
        case static_cast<int>(Type::Int):
            return Value{static_cast<Type>(type), sqlite3_column_int64(statement, typeColumn + 1), ""};
        case static_cast<int>(Type::Text): return Value{Type::Text, 0, columnText(statement, typeColumn + 1)};
        default: return std::nullopt;
    }
}

}  // namespace

std::string SqliteSettingsBackend::defaultPath(const std::string& dataDir) {
    if (!dataDir.empty()) return (fs::path(dataDir) / kFileName).string();
    // Relative XDG paths are invalid and must be ignored.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const fs::path base = (xdg && *xdg == '/') ? fs::path(xdg) : fs::path(homeFolder()) / ".local" / "share";
    return (base / "lastwall" / kFileName).string();
}

SqliteSettingsBackend::~SqliteSettingsBackend() {
    close();
}

bool SqliteSettingsBackend::open(const std::string& path) {
    close();
    m_problem.clear();
    if (path != UserDefaults::kInMemory) {
        std::error_code error;
        const fs::path folder = fs::path(path).parent_path();
        if (!folder.empty()) fs::create_directories(folder, error);
        if (error) {
            m_problem = "cannot create the folder " + folder.string() + ": " + error.message();
            log("settings store: %s", m_problem.c_str());
            return false;
        }
        if (!lock(path)) return false;
    }
    OpenResult result = tryOpen(path);
    if (result == OpenResult::NotADatabase) {
        result = keepAside(path) ? tryOpen(path) : OpenResult::Failed;
    }
    if (result != OpenResult::Opened) {
        m_problem = "cannot open " + path;
        log("settings store: cannot open %s; settings will not be kept", path.c_str());
        unlock();
        return false;
    }
    if (!isWritable(path)) {
        m_problem = path + " is read-only";
        log("settings store %s is read-only; settings will not be kept", path.c_str());
    }
    return true;
}

// The lock lives as long as this connection, and the system drops it
// with the process however that ends.
bool SqliteSettingsBackend::lock(const std::string& path) {
    const std::string lockPath = path + ".lock";
    m_lockFile = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // A read-only folder may hold no lock file; nothing can write there.
    if (m_lockFile < 0) m_lockFile = ::open(lockPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (m_lockFile < 0) return true;
    if (flock(m_lockFile, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return true;
    unlock();
    m_problem = "the data folder " + fs::path(path).parent_path().string() + " is in use by another instance of the game";
    log("settings store: %s", m_problem.c_str());
    return false;
}

void SqliteSettingsBackend::unlock() {
    if (m_lockFile < 0) return;
    ::close(m_lockFile);
    m_lockFile = -1;
}

SqliteSettingsBackend::OpenResult SqliteSettingsBackend::tryOpen(const std::string& path) {
    m_path = path;
    if (sqlite3_open_v2(path.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        return failOpen("open", OpenResult::Failed);
    }
    sqlite3_busy_timeout(m_db, kBusyTimeoutMs);
    // A file that is no database, or a damaged one, shows itself at the first
    // read; the quick check reads every page, so a bad page is found now
    // rather than in the middle of a game.
    sqlite3_stmt* check = nullptr;
    int code = sqlite3_prepare_v2(m_db, "PRAGMA quick_check", -1, &check, nullptr);
    if (code == SQLITE_OK) code = sqlite3_step(check);
    const std::string verdict = code == SQLITE_ROW ? columnText(check, 0) : "";
    sqlite3_finalize(check);
    if (code == SQLITE_ROW && verdict != "ok") {
        log("settings store %s: integrity check: %s", path.c_str(), verdict.c_str());
        discardConnection();
        return OpenResult::NotADatabase;
    }
    if (code != SQLITE_ROW) {
        return failOpen("integrity check", isDamage(code) ? OpenResult::NotADatabase : OpenResult::Failed);
    }
    if (!exec(kCreateTable)) return failOpen("creating the table", OpenResult::Failed);
    // A settings table of another layout would refuse our statements, or
    // take them and fail every write.
    if (!hasOurLayout()) {
        log("settings store %s: the settings table has another layout", path.c_str());
        discardConnection();
        return OpenResult::NotADatabase;
    }
    // The write-ahead journal commits by appending to the -wal file, which the
    // system keeps when the process dies; with synchronous=NORMAL the disk is
    // synced only when the journal is copied back into the store (every
    // kCheckpointPages pages and at close), not at every commit. A store that
    // cannot be written keeps its rollback journal (it changes nothing). Set
    // only now, so that a file of another layout goes aside unchanged.
    if (isWritable(path)) {
        exec("PRAGMA journal_mode=WAL");
        exec("PRAGMA synchronous=NORMAL");
        exec(("PRAGMA wal_autocheckpoint=" + std::to_string(kCheckpointPages)).c_str());
    }
    for (auto [statement, sql] : {std::pair{&m_read, kReadSql}, {&m_write, kWriteSql}, {&m_all, kAllSql}}) {
        if (sqlite3_prepare_v2(m_db, sql, -1, statement, nullptr) != SQLITE_OK) {
            return failOpen("preparing statements", OpenResult::NotADatabase);
        }
    }
    return exec("BEGIN") ? OpenResult::Opened : failOpen("starting a transaction", OpenResult::Failed);
}

bool SqliteSettingsBackend::hasOurLayout() const {
    struct Column {
        const char* name;
        bool key;
    };
    static constexpr Column kColumns[] = {{"key", true}, {"type", false}, {"value", false}};
    sqlite3_stmt* info = nullptr;
    if (sqlite3_prepare_v2(m_db, "PRAGMA table_info(settings)", -1, &info, nullptr) != SQLITE_OK) return false;
    std::size_t count = 0;
    bool same = true;
    while (same && sqlite3_step(info) == SQLITE_ROW) {
        same = count < std::size(kColumns) && columnText(info, 1) == kColumns[count].name &&
               (sqlite3_column_int(info, 5) == 1) == kColumns[count].key;
        ++count;
    }
    sqlite3_finalize(info);
    return same && count == std::size(kColumns);
}

// SQLite opens a write-protected file for reading only, and a folder that
// cannot be written cannot hold the journal that every commit needs.
bool SqliteSettingsBackend::isWritable(const std::string& path) const {
    if (path == UserDefaults::kInMemory) return true;
    if (sqlite3_db_readonly(m_db, "main") == 1) return false;
    const fs::path folder = fs::path(path).parent_path();
    return access(folder.empty() ? "." : folder.c_str(), W_OK) == 0;
}

SqliteSettingsBackend::OpenResult SqliteSettingsBackend::failOpen(const char* what, OpenResult result) {
    logError(what);
    discardConnection();
    return result;
}

bool SqliteSettingsBackend::keepAside(const std::string& path) {
    const std::string stamped = path + ".corrupt-" + utcStamp();
    std::string aside = stamped;
    for (int n = 2; fs::exists(aside); ++n) aside = stamped + "-" + std::to_string(n);
    std::error_code error;
    fs::rename(path, aside, error);
    if (error) {
        log("settings store %s is not a valid database and cannot be moved to %s: %s", path.c_str(),
            aside.c_str(), error.message().c_str());
        return false;
    }
    // Journals left beside the damaged file belong to it, not to the fresh
    // store (SQLite would replay a write-ahead one into it); the -shm index
    // is rebuilt from the journal it goes with.
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        if (fs::exists(path + suffix)) fs::rename(path + suffix, aside + suffix, error);
    }
    log("settings store %s is not a valid database; kept it as %s and started a fresh store", path.c_str(),
        aside.c_str());
    return true;
}

void SqliteSettingsBackend::close() {
    if (!m_db) return;
    // Back to the rollback journal: everything reaches the store file and the
    // disk, and the file alone is the store again, which a folder that is later
    // read-only can still be read from (a write-ahead store needs its -shm).
    // Writes still held are rolled back with the connection.
    if (m_problem.empty() && sqlite3_get_autocommit(m_db)) exec("PRAGMA journal_mode=DELETE");
    discardConnection();
    unlock();
}

bool SqliteSettingsBackend::holdingWrites() const {
    return m_db && !sqlite3_get_autocommit(m_db);
}

bool SqliteSettingsBackend::commit(std::string& failure) {
    if (exec("COMMIT")) return true;
    failure = "committing to " + m_path + " failed: " + sqlite3_errmsg(m_db);
    return false;
}

void SqliteSettingsBackend::holdWrites() {
    if (m_db && sqlite3_get_autocommit(m_db)) exec("BEGIN");
}

void SqliteSettingsBackend::discardConnection() {
    for (sqlite3_stmt** statement : {&m_read, &m_write, &m_all}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    // Closing with a transaction open rolls it back.
    sqlite3_close(m_db);
    m_db = nullptr;
    m_path.clear();
}

bool SqliteSettingsBackend::exec(const char* sql) const {
    if (sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    logError(sql);
    return false;
}

void SqliteSettingsBackend::logError(const char* what) const {
    log("settings store %s: %s failed: %s", m_path.c_str(), what, m_db ? sqlite3_errmsg(m_db) : "out of memory");
}

std::optional<Value> SqliteSettingsBackend::read(const std::string& key) const {
    if (!m_db) return std::nullopt;
    const StatementReset reset{m_read};
    bindText(m_read, 1, key);
    if (sqlite3_step(m_read) != SQLITE_ROW) return std::nullopt;
    return columnValue(m_read, 0);
}

bool SqliteSettingsBackend::write(const std::string& key, const Value& value, std::string& failure) {
    bindText(m_write, 1, key);
    sqlite3_bind_int(m_write, 2, static_cast<int>(value.type));
    switch (value.type) {
        case Type::Bool: sqlite3_bind_int(m_write, 3, value.number != 0 ? 1 : 0); break;
        case Type::Int: sqlite3_bind_int64(m_write, 3, value.number); break;
        case Type::Text: bindText(m_write, 3, value.text); break;
    }
    const bool written = sqlite3_step(m_write) == SQLITE_DONE;
    if (!written) {
        failure = "writing \"" + key + "\" to " + m_path + " failed: " + sqlite3_errmsg(m_db);
        logError(("writing \"" + key + "\"").c_str());
    }
    sqlite3_reset(m_write);
    return written;
}

std::map<std::string, Value> SqliteSettingsBackend::readAll() const {
    std::map<std::string, Value> values;
    if (!m_db) return values;
    const StatementReset reset{m_all};
    while (sqlite3_step(m_all) == SQLITE_ROW) {
        if (std::optional<Value> value = columnValue(m_all, 1)) values[columnText(m_all, 0)] = std::move(*value);
    }
    return values;
}

}  // namespace eng
