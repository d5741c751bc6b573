/*
 * Passes typed settings to the platform's backend and keeps account of which writes were kept.
 * Setters go through write() and typed getters through seek(), and both need a successful open()
 * first. A write the backend accepts counts as uncommitted until commit(), reached from flush()
 * and close(), settles it. A non-empty m_problem marks a store that keeps nothing, and
 * lossReason() puts it before any failure of a single write or commit.
 */
#include "engine/storage/UserDefaults.h"

#include <climits>

#include "engine/base/Log.h"
#include "engine/platform/Platform.h"

namespace eng {

UserDefaults& UserDefaults::instance() {
    static UserDefaults store;
    return store;
}

std::string UserDefaults::defaultPath(const std::string& dataDir) {
    return Platform::settings().defaultPath(dataDir);
}

UserDefaults::~UserDefaults() {
    close();
}

bool UserDefaults::open(const std::string& path) {
    // Runs before the resets, so what the old store loses here is not counted against the new one.
    close();
    m_problem.clear();
    m_writeFailure.clear();
    m_lostWrites = 0;
    m_uncommitted = 0;
    m_backend = Platform::settings().makeBackend();
    if (!m_backend->open(path)) {
        m_problem = m_backend->problem();
        return false;
    }
    m_path = path;
    m_writes = 0;
    // An opened store may still report a problem, such as being read-only; reads then go on while
    // write() refuses.
    m_problem = m_backend->problem();
    return true;
}

void UserDefaults::close() {
    if (!isOpen()) return;
    commit();
    // A commit that failed and left the writes held drops them now.
    m_lostWrites += m_uncommitted;
    m_uncommitted = 0;
    m_backend->close();
    m_path.clear();
}

void UserDefaults::commit() {
    if (!m_backend->holdingWrites()) return;
    // A commit of nothing changes nothing worth telling.
    const bool told = m_commitObserver && m_uncommitted > 0;
    // If the commit then fails, no Committed call follows this one.
    if (told) m_commitObserver(CommitPhase::Committing);
    std::string failure;
    if (m_backend->commit(failure)) {
        m_uncommitted = 0;
        if (told) m_commitObserver(CommitPhase::Committed);
        return;
    }
    m_writeFailure = failure;
    // When the backend still holds the writes, m_uncommitted stays as it is, so a later commit can
    // settle them: 3 held writes become lost only if close() cannot commit them either.
    if (!m_backend->holdingWrites()) {
        // The store dropped the writes it held.
        m_lostWrites += m_uncommitted;
        m_uncommitted = 0;
    }
}

std::string UserDefaults::lossReason() const {
    if (m_lostWrites == 0) return "";
    if (!m_problem.empty()) return m_problem;
    // A write to a closed store is counted without a failure text, which is the case the fixed
    // wording covers.
    return m_writeFailure.empty() ? "the settings store is not open" : m_writeFailure;
}

std::optional<SettingsBackend::Value> UserDefaults::seek(const std::string& key, Type type) const {
    if (!isOpen()) return std::nullopt;
    std::optional<Value> value = m_backend->read(key);
    if (!value || value->type != type) return std::nullopt;
    return value;
}

bool UserDefaults::getBool(const std::string& key, bool fallback) const {
    const std::optional<Value> value = seek(key, Type::Bool);
    return value ? value->number != 0 : fallback;
}

int UserDefaults::getInt(const std::string& key, int fallback) const {
    const std::optional<Value> value = seek(key, Type::Int);
    if (!value) return fallback;
    // Checked before the cast: with a 32-bit int, a stored 3000000000 gives the fallback, not a
    // wrapped number.
    return value->number >= INT_MIN && value->number <= INT_MAX ? static_cast<int>(value->number) : fallback;
}

std::int64_t UserDefaults::getInt64(const std::string& key, std::int64_t fallback) const {
    const std::optional<Value> value = seek(key, Type::Int);
    return value ? value->number : fallback;
}

std::string UserDefaults::getString(const std::string& key, const std::string& fallback) const {
    const std::optional<Value> value = seek(key, Type::Text);
    return value ? value->text : fallback;
}

void UserDefaults::setBool(const std::string& key, bool value) {
    write(key, {Type::Bool, value ? 1 : 0, ""});
}

void UserDefaults::setInt(const std::string& key, int value) {
    write(key, {Type::Int, value, ""});
}

void UserDefaults::setInt64(const std::string& key, std::int64_t value) {
    write(key, {Type::Int, value, ""});
}

void UserDefaults::setString(const std::string& key, const std::string& value) {
    write(key, {Type::Text, 0, value});
}

void UserDefaults::write(const std::string& key, const Value& value) {
    if (!isOpen()) {
        ++m_lostWrites;
        log("settings store is not open; \"%s\" is not kept", key.c_str());
        return;
    }
    // Said once when the store opened.
    if (!m_problem.empty()) {
        ++m_lostWrites;
        return;
    }
    std::string failure;
    if (m_backend->write(key, value, failure)) {
        ++m_uncommitted;
    } else {
        ++m_lostWrites;
        m_writeFailure = failure;
    }
    // Counts the calls that reached the backend, failed ones too; the two early returns leave it
    // alone.
    ++m_writes;
}

void UserDefaults::flush() {
    if (!keepsWrites()) return;
    commit();
    m_backend->holdWrites();
}

std::map<std::string, std::string> UserDefaults::allValues() const {
    std::map<std::string, std::string> values;
    if (!isOpen()) return values;
    for (const auto& [key, value] : m_backend->readAll()) {
        // Bools and ints share the number field, so the type decides the text: a stored 1 becomes
        // "true" or "1".
        switch (value.type) {
            case Type::Bool: values[key] = value.number != 0 ? "true" : "false"; break;
            case Type::Int: values[key] = std::to_string(value.number); break;
            case Type::Text: values[key] = value.text; break;
        }
    }
    return values;
}

}  // namespace eng
