/*
 * Keeps the settings in memory: opening fills one map from the page's JSON, and reads are answered
 * from that map alone. A write changes it at once and also joins a second map, which a commit
 * sends to the page as one text. A non-empty m_problem makes the store read-only: opening still
 * succeeds, but writes fail with that text.
 */
#include "host/web/native/IndexedDbSettingsBackend.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "host/web/native/WebImports.h"

using nlohmann::json;

bool IndexedDbSettingsBackend::open(const std::string&) {
    const int32_t length = lw_store_open();
    // A length of zero or less leaves the text empty, which take() refuses because it is not JSON.
    std::string answer(static_cast<std::size_t>(length > 0 ? length : 0), '\0');
    if (length > 0) lw_store_take(answer.data());
    if (!take(answer)) {
        m_problem = "the page's settings are unreadable";
        eng::log("settings: %s; play goes on, but progress is not kept", m_problem.c_str());
    }
    m_open = true;
    // Comes last because holdWrites() looks at both m_open and m_problem.
    holdWrites();
    return true;
}

bool IndexedDbSettingsBackend::take(const std::string& text) {
    m_values.clear();
    // With exceptions off, malformed text parses to a discarded value, which fails the object test
    // below.
    const json answer = json::parse(text, nullptr, false);
    if (!answer.is_object() || !answer.value("values", json()).is_object()) return false;
    m_problem = answer.value("problem", "");
    for (const auto& [key, record] : answer["values"].items()) {
        if (!record.is_object()) continue;
        const int type = record.value("type", -1);
        // Only 0 to 2 may be cast to Type; a record with another number is skipped and the rest
        // still load.
        if (type < 0 || type > 2) continue;
        Value value;
        value.type = static_cast<Type>(type);
        value.number = record.value("number", std::int64_t{0});
        value.text = record.value("text", "");
        m_values[key] = value;
    }
    return true;
}

void IndexedDbSettingsBackend::close() {
    // Writes not yet committed are dropped here.
    m_pending.clear();
    m_open = false;
    m_holding = false;
}

std::optional<eng::SettingsBackend::Value> IndexedDbSettingsBackend::read(const std::string& key) const {
    const auto it = m_values.find(key);
    if (it == m_values.end()) return std::nullopt;
    return it->second;
}

bool IndexedDbSettingsBackend::write(const std::string& key, const Value& value, std::string& failure) {
    if (!m_open || !m_problem.empty()) {
        failure = m_open ? m_problem : "the settings store is closed";
        return false;
    }
    m_values[key] = value;
    m_pending[key] = value;
    return true;
}

std::string IndexedDbSettingsBackend::commitJson(const std::map<std::string, Value>& changes) {
    json records = json::object();
    for (const auto& [key, value] : changes) {
        records[key] = {{"type", static_cast<int>(value.type)}, {"number", value.number}, {"text", value.text}};
    }
    // Bytes that are not valid UTF-8 become the replacement character; the default handler would
    // throw.
    return records.dump(-1, ' ', false, json::error_handler_t::replace);
}

// The writes go whole into one transaction, or are lost.
bool IndexedDbSettingsBackend::commit(std::string& failure) {
    m_holding = false;
    if (m_pending.empty()) return true;
    const std::string text = commitJson(m_pending);
    m_pending.clear();
    if (lw_store_commit(text.data(), static_cast<int32_t>(text.size())) != 0) return true;
    // An earlier reason is kept. Once set, it makes every later write() fail until a new take()
    // replaces it.
    if (m_problem.empty()) m_problem = "the browser refused a settings commit";
    failure = m_problem;
    return false;
}
