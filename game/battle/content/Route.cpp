/*
 * Caches corners and routes by file name and hands out raw pointers that the caches own. Corners
 * have to be loaded before routes, because the routes parser looks up each id through getCorner
 * while it reads. A file that left no entry is tried again on the next initRoutes.
 */
#include "game/battle/content/Route.h"

#include "game/battle/content/CornerConfigParser.h"
#include "game/battle/content/RouteConfigParser.h"
#include "game/core/LevelTask.h"

std::map<std::string, Route::CornerDict> Route::s_fileCornersDict;
std::map<std::string, Route::RouteList> Route::s_fileRoutesDict;

void Route::initRoutes(const LevelTask* task) {
    if (!task || !task->getCornersFile() || !task->getRoutesFile()) return;
    if (!s_fileCornersDict.contains(task->getCornersFile())) CornerConfigParser(task->getCornersFile()).parseFile();
    if (!s_fileRoutesDict.contains(task->getRoutesFile())) {
        // The cache key is the routes file alone, so cached routes keep the corners of the file
        // they were first read with.
        RouteConfigParser(task->getRoutesFile(), task->getCornersFile()).parseFile();
    }
}

Route* Route::getRoute(const std::string& routesFile, int index) {
    const auto found = s_fileRoutesDict.find(routesFile);
    if (found == s_fileRoutesDict.end() || index < 0 || index >= static_cast<int>(found->second.size())) {
        return nullptr;
    }
    return found->second[index].get();
}

Corner* Route::getCorner(const std::string& cornersFile, int id) {
    const auto file = s_fileCornersDict.find(cornersFile);
    if (file == s_fileCornersDict.end()) return nullptr;
    const auto corner = file->second.find(id);
    return corner == file->second.end() ? nullptr : corner->second.get();
}

Route* Route::create(std::vector<eng::Ref<Corner>> corners) {
    return eng::autoreleased(new Route(std::move(corners)));
}
