#pragma once

#include <cairo.h>

#include <string>

namespace contentgen {

// Writes a Cairo picture as PNG, or as JPEG when the name ends in ".jpg"
// (flattened on black). Answers false and fills `error` on failure.
bool writePicture(cairo_surface_t* surface, const std::string& path, std::string& error);

// Reads a PNG or JPEG back into a Cairo picture; null when it cannot.
cairo_surface_t* readPicture(const std::string& path);

bool endsWith(const std::string& text, const std::string& suffix);

}  // namespace contentgen
