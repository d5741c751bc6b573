#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "tools/contentgen/Manifest.h"

// The content as written in the source tree, and as the generator built it.
inline const std::string kContentSource = std::string(LASTWALL_SOURCE_DIR) + "/content";
inline const std::string kBuiltContent = LASTWALL_CONTENT_DIR;

// content/manifest.txt, read once; a test that needs it fails when it cannot be read.
inline const contentgen::Manifest& shippedManifest() {
    static const contentgen::Manifest loaded = [] {
        std::string error;
        std::optional<contentgen::Manifest> m = contentgen::Manifest::readFile(kContentSource + "/manifest.txt", error);
        if (!m) throw std::runtime_error(error);
        return *m;
    }();
    return loaded;
}
