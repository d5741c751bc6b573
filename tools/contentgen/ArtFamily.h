#pragma once

#include <string>
#include <vector>

namespace contentgen {

class Painter;

// What to draw: a picture file ("ui/back_01.png") or a frame of a sheet
// ("enemy_05_walk_side_03.png"), at its manifest size.
struct ArtRequest {
    std::string name;
    int width = 0;
    int height = 0;
    std::string sourceFolder;  // content/, for art drawn from the data files
};

using DrawFunction = void (*)(Painter& painter, const ArtRequest& request);
// The data files (relative to content/) a picture is drawn from, such as a
// battlefield's routes; their text keys the picture's stamp too.
using DataInputs = std::vector<std::string> (*)(const std::string& name);

// A family of pictures drawn by one file of art/: the names it draws (globs)
// and the file itself, whose text keys the stamps of what it draws.
struct ArtFamily {
    const char* name;
    std::vector<const char*> patterns;
    DrawFunction draw;
    const char* sourceFile;
    DataInputs dataInputs = nullptr;
};

// Every family, in the order they are asked; the fallback comes last and
// draws whatever no family claims.
const std::vector<ArtFamily>& artFamilies();
const ArtFamily& familyFor(const std::string& name);
// Names drawn as placeholders so far in this run, sorted.
std::vector<std::string> drawnByFallback();

}  // namespace contentgen
