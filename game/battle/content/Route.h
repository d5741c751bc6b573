#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/battle/content/Corner.h"
#include "engine/base/Object.h"
#include "engine/base/Ref.h"

class LevelTask;

// The corners a zombie walks through, in order. Routes and corners are read
// per battlefield and kept for the run, keyed by their file names.
class Route : public eng::Object {
public:
    using CornerDict = std::map<int, eng::Ref<Corner>>;
    using RouteList = std::vector<eng::Ref<Route>>;

    static std::map<std::string, CornerDict> s_fileCornersDict;
    static std::map<std::string, RouteList> s_fileRoutesDict;

    // Reads the battlefield's corners file and then its routes file, each
    // unless it is cached already.
    static void initRoutes(const LevelTask* task);
    // Null when the file is not cached or the index is out of range.
    static Route* getRoute(const std::string& routesFile, int index);
    static Corner* getCorner(const std::string& cornersFile, int id);

    static Route* create(std::vector<eng::Ref<Corner>> corners);

    explicit Route(std::vector<eng::Ref<Corner>> routeCorners) : corners(std::move(routeCorners)) {}

    const std::vector<eng::Ref<Corner>>& getCorners() const { return corners; }

private:
    std::vector<eng::Ref<Corner>> corners;
};
