#pragma once

#include <optional>
#include <string>

namespace eng {

// Finds and reads content files. Relative names resolve against the content
// root; the override folder is a place where players may drop their own
// versions of some content files (the game asks for it by name).
class FileUtils {
public:
    static FileUtils& instance();

    void setContentRoot(const std::string& folder);
    const std::string& contentRoot() const { return m_contentRoot; }

    // Default "/sdcard/". Always kept with a trailing slash, so that the
    // override of a name is the folder followed by the name.
    void setOverrideFolder(const std::string& folder);
    const std::string& overrideFolder() const { return m_overrideFolder; }

    // Absolute names stay as they are; others are joined to the content root.
    std::string fullPath(const std::string& name) const;
    // The override folder's copy of `name` when that file exists, otherwise
    // the packaged one.
    std::string pathPreferringOverride(const std::string& name) const;
    // True for regular files only.
    bool exists(const std::string& name) const;
    // The whole file; nothing when it is missing, not a regular file or
    // unreadable.
    std::optional<std::string> readFile(const std::string& name) const;

    // Reads a file by its resolved path without touching any setting, so it
    // may run on worker threads.
    static std::optional<std::string> readBytes(const std::string& path);

private:
    std::string m_contentRoot = ".";
    std::string m_overrideFolder = "/sdcard/";
};

}  // namespace eng
