#pragma once

#include <map>
#include <string>

namespace eng {

// The settings store: bool, int and text keys in an SQLite file. Writes are
// held in an open transaction until flush() commits them, so a crash loses
// at most the writes since the last flush and never corrupts the store.
class UserDefaults {
public:
    static UserDefaults& instance();

    // Opens (or creates) the store file. A file that is not a valid database
    // is moved aside under a new name, logged, and a fresh store started.
    bool open(const std::string& path);
    void close();
    bool isOpen() const;
    const std::string& path() const;

    bool getBool(const std::string& key, bool fallback = false) const;
    int getInt(const std::string& key, int fallback = 0) const;
    std::string getString(const std::string& key, const std::string& fallback = "") const;
    void setBool(const std::string& key, bool value);
    void setInt(const std::string& key, int value);
    void setString(const std::string& key, const std::string& value);
    void flush();

    // Every key with its value as text; for reports.
    std::map<std::string, std::string> allValues() const;
};

}  // namespace eng
