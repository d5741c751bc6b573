/*
 * Answers file questions from the page's fetched content, taking a negative size as a missing
 * file.
 */
#include "host/web/native/WebFileSystem.h"

#include "host/web/native/WebImports.h"

bool WebFileSystem::isRegularFile(const std::string& path) const {
    return lw_file_size(path.data(), static_cast<int32_t>(path.size())) >= 0;
}

std::optional<std::string> WebFileSystem::read(const std::string& path) const {
    const int32_t size = lw_file_size(path.data(), static_cast<int32_t>(path.size()));
    if (size < 0) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(size), '\0');
    // An empty file needs no copy and gives an empty string, distinct from nullopt.
    if (size > 0 && lw_file_read(path.data(), static_cast<int32_t>(path.size()), bytes.data()) == 0) return std::nullopt;
    return bytes;
}
