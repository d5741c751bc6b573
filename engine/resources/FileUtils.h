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

    // Default "/sdcard/".
    void setOverrideFolder(const std::string& folder);
    const std::string& overrideFolder() const { return m_overrideFolder; }

    // Absolute names stay as they are; others are joined to the content root.
    std::string fullPath(const std::string& name) const;
    bool exists(const std::string& name) const;
    std::optional<std::string> readFile(const std::string& name) const;

private:
    std::string m_contentRoot = ".";
    std::string m_overrideFolder = "/sdcard/";
};

}  // namespace eng
