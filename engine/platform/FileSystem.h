#pragma once

#include <optional>
#include <string>

namespace eng {

// Reads files by their resolved paths; one implementation per platform.
// Both calls may come from worker threads.
class FileSystem {
public:
    virtual ~FileSystem() = default;
    // True for regular files only.
    virtual bool isRegularFile(const std::string& path) const = 0;
    // The whole file; nothing when it is missing, not a regular file or
    // unreadable.
    virtual std::optional<std::string> read(const std::string& path) const = 0;
};

}  // namespace eng
