#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace eng {

// One settings store as a platform keeps it (a database file, the browser's
// storage). UserDefaults keeps the store's rules on top: typed reads with
// fallbacks, which writes were lost and why, when to commit.
class SettingsBackend {
public:
    enum class Type { Bool = 0, Int = 1, Text = 2 };
    struct Value {
        Type type = Type::Int;
        std::int64_t number = 0;  // Bool (0 or 1) and Int
        std::string text;         // Text
    };

    virtual ~SettingsBackend() = default;

    // Opens or creates the store at `path` and starts holding writes; logs
    // its own problems. False, with the reason in problem(), when no store
    // could be opened. A store that opened but cannot keep writes (read-only)
    // answers true with the reason in problem().
    virtual bool open(const std::string& path) = 0;
    // Closes without committing: pending writes are dropped.
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    virtual const std::string& problem() const = 0;

    // Nothing for a key that is absent or closed stores.
    virtual std::optional<Value> read(const std::string& key) const = 0;
    virtual std::map<std::string, Value> readAll() const = 0;
    // Held until commit(). False, with the reason in `failure`, when it did
    // not take the write.
    virtual bool write(const std::string& key, const Value& value, std::string& failure) = 0;
    // Whether writes are being held for a commit.
    virtual bool holdingWrites() const = 0;
    // Commits every held write at once. False, with the reason in `failure`,
    // when it failed; the writes are then lost unless holdingWrites() still
    // answers true.
    virtual bool commit(std::string& failure) = 0;
    // Holds writes again after a commit.
    virtual void holdWrites() = 0;
};

// Where a platform keeps its settings stores.
class SettingsStorage {
public:
    virtual ~SettingsStorage() = default;
    // The store of a data folder; for an empty one, the user's own place.
    virtual std::string defaultPath(const std::string& dataDir) const = 0;
    virtual std::unique_ptr<SettingsBackend> makeBackend() const = 0;
};

}  // namespace eng
