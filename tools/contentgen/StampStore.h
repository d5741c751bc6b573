#pragma once

#include <cstdint>
#include <string>

namespace contentgen {

// Remembers, per output group (a picture, a sheet, a sound, a data file), the
// hash of the inputs that made it, so that a rebuild only redoes what changed.
class StampStore {
public:
    explicit StampStore(std::string folder);

    bool upToDate(const std::string& group, std::uint64_t inputsHash) const;
    void record(const std::string& group, std::uint64_t inputsHash) const;

private:
    std::string pathOf(const std::string& group) const;
    std::string m_folder;
};

}  // namespace contentgen
