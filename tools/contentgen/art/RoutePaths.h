#pragma once

#include <string>
#include <vector>

namespace contentgen {

struct PathPoint {
    double x = 0, y = 0;  // design coordinates, origin bottom-left
};

// The routes of a battlefield as polylines, read from its corners and
// routes files so that the picture draws its paths where zombies walk.
// Unknown corner ids are skipped; unreadable files give no paths.
std::vector<std::vector<PathPoint>> readRoutePaths(const std::string& cornersFile, const std::string& routesFile);

}  // namespace contentgen
