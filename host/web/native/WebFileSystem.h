#pragma once

#include <optional>
#include <string>

#include "engine/platform/FileSystem.h"

// The content the page fetched, under /content/: files the server did not
// have are missing here, and the engine's content log names them.
class WebFileSystem : public eng::FileSystem {
public:
    static constexpr const char* kContentRoot = "/content";

    bool isRegularFile(const std::string& path) const override;
    std::optional<std::string> read(const std::string& path) const override;
};
