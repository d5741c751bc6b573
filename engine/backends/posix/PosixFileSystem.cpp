/*
 * Reads whole files as raw bytes, answering nullopt for anything that is not a regular file or
 * fails to read.
 */
#include "engine/backends/posix/PosixFileSystem.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace eng {

bool PosixFileSystem::isRegularFile(const std::string& path) const {
    std::error_code error;
    // With an error_code, a missing path gives false instead of an exception.
    return std::filesystem::is_regular_file(path, error);
}

std::optional<std::string> PosixFileSystem::read(const std::string& path) const {
    if (!isRegularFile(path)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return std::nullopt;
    return bytes;
}

}  // namespace eng
