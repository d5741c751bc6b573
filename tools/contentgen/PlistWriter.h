#pragma once

#include <string>

#include "tools/contentgen/Manifest.h"
#include "tools/contentgen/SheetPacker.h"

namespace contentgen {

// Writes a sheet's description in our layout: root dict with "texture"
// (the atlas name), "width", "height" and "frames" (name -> x, y, w, h).
bool writeSheetPlist(const std::string& path, const SheetEntry& sheet, const PackedSheet& packed, std::string& error);

}  // namespace contentgen
