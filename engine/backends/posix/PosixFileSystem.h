#pragma once

#include "engine/platform/FileSystem.h"

namespace eng {

// Files of the machine's own file system.
class PosixFileSystem : public FileSystem {
public:
    bool isRegularFile(const std::string& path) const override;
    std::optional<std::string> read(const std::string& path) const override;
};

}  // namespace eng
