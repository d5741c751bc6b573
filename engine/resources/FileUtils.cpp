/*
 * Turns content names into paths and leaves the file access to the platform's file service; the
 * override folder is consulted by pathPreferringOverride alone, while exists and readFile resolve
 * names through fullPath.
 */
#include "engine/resources/FileUtils.h"

#include "engine/platform/Platform.h"

namespace eng {

namespace {

std::string joinPath(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    if (folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

bool isRegularFile(const std::string& path) {
    return Platform::files().isRegularFile(path);
}

}  // namespace

FileUtils& FileUtils::instance() {
    static FileUtils fileUtils;
    return fileUtils;
}

void FileUtils::setContentRoot(const std::string& folder) {
    m_contentRoot = folder;
}

void FileUtils::setOverrideFolder(const std::string& folder) {
    // An empty folder stays empty, which pathPreferringOverride takes as no override; "/mods" is
    // stored as "/mods/".
    m_overrideFolder = folder.empty() || folder.back() == '/' ? folder : folder + "/";
}

std::string FileUtils::fullPath(const std::string& name) const {
    if (!name.empty() && name.front() == '/') return name;
    return joinPath(m_contentRoot, name);
}

std::string FileUtils::pathPreferringOverride(const std::string& name) const {
    // The stored trailing slash makes plain joining enough: "/sdcard/" and "a.png" give
    // "/sdcard/a.png".
    const std::string overridden = m_overrideFolder + name;
    if (!m_overrideFolder.empty() && isRegularFile(overridden)) return overridden;
    return fullPath(name);
}

bool FileUtils::exists(const std::string& name) const {
    return isRegularFile(fullPath(name));
}

std::optional<std::string> FileUtils::readFile(const std::string& name) const {
    return readBytes(fullPath(name));
}

std::optional<std::string> FileUtils::readBytes(const std::string& path) {
    return Platform::files().read(path);
}

}  // namespace eng
