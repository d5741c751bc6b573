/*
 * Keeps one small text file per group with its hash in hexadecimal, and calls a group current only
 * when that file reads back as the same number.
 */
#include "tools/contentgen/StampStore.h"

#include <filesystem>
#include <fstream>

namespace contentgen {

StampStore::StampStore(std::string folder) : m_folder(std::move(folder)) {
    std::filesystem::create_directories(m_folder);
}

std::string StampStore::pathOf(const std::string& group) const {
    std::string name = group;
    for (char& c : name) {
        // Flattened, so that a stamp needs no subfolder.
        if (c == '/') c = '_';
    }
    return m_folder + "/" + name;
}

bool StampStore::upToDate(const std::string& group, std::uint64_t inputsHash) const {
    std::ifstream in(pathOf(group));
    std::uint64_t stored = 0;
    // A missing or unreadable stamp counts as out of date.
    return static_cast<bool>(in >> std::hex >> stored) && stored == inputsHash;
}

void StampStore::record(const std::string& group, std::uint64_t inputsHash) const {
    std::ofstream(pathOf(group)) << std::hex << inputsHash << "\n";
}

}  // namespace contentgen
