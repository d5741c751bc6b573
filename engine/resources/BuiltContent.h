#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "engine/base/Types.h"

namespace eng {

// The manifest the content generator writes into the folder it built,
// last: a folder holding it is built content (the source folder, which
// holds no pictures, has none), and it gives every picture's size, so that
// a picture that is missing or cannot be decoded still takes its place in
// the layout of the nodes placed on it.
class BuiltContent {
public:
    static constexpr const char* kFileName = "content.manifest";
    static constexpr const char* kHeader = "# Last Wall built content 1";

    static BuiltContent& instance();

    // Reads the manifest of the folder; false, with the reason in `error`,
    // when the folder holds none or another file by that name. The sizes
    // are forgotten either way.
    bool load(const std::string& folder, std::string& error);
    void clear() { m_pictureSizes.clear(); }

    // The size of a picture by its content name, when the manifest lists it.
    std::optional<Size> pictureSize(const std::string& name) const;

private:
    std::unordered_map<std::string, Size> m_pictureSizes;
};

}  // namespace eng
