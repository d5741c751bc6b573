#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/platform/SettingsBackend.h"

// The settings in the browser's IndexedDB (host/web/page/store.js): read
// whole when the page starts, and each commit one transaction of the
// values written since the last. A store the browser refuses opens for
// reading what there is (nothing) and refuses writes, with the reason in
// problem(), as a read-only store file does on the desktop.
class IndexedDbSettingsBackend : public eng::SettingsBackend {
public:
    bool open(const std::string& path) override;
    void close() override;
    bool isOpen() const override { return m_open; }
    const std::string& problem() const override { return m_problem; }
    std::optional<Value> read(const std::string& key) const override;
    std::map<std::string, Value> readAll() const override { return m_values; }
    bool write(const std::string& key, const Value& value, std::string& failure) override;
    bool holdingWrites() const override { return m_holding; }
    bool commit(std::string& failure) override;
    void holdWrites() override { m_holding = m_open && m_problem.empty(); }

    // The page's answer to store_open: {"problem": text, "values": {key: {type, number, text}}}.
    // False when it is not of that form.
    bool take(const std::string& json);
    // The commit's text for the page.
    static std::string commitJson(const std::map<std::string, Value>& changes);

private:
    std::map<std::string, Value> m_values;
    std::map<std::string, Value> m_pending;
    std::string m_problem;
    bool m_open = false;
    bool m_holding = false;
};
