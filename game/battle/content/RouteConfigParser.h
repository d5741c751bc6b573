#pragma once

#include <string>
#include <vector>

#include "game/battle/content/Route.h"
#include "engine/resources/SaxParser.h"

// Reads a battlefield's routes file: <Routes><Route><Corner>id</Corner>...
// Each id is resolved at once among the corners already read from the
// battlefield's corners file; an id that does not parse or names no corner
// adds nothing. A route without corners is dropped, and a file without
// routes leaves no entry.
class RouteConfigParser : public eng::SaxDelegate {
public:
    RouteConfigParser(std::string routesFile, std::string cornersFile);

    void startElement(const char* name, const char** attributes) override;
    void endElement(const char* name) override;
    void textHandler(const char* text, int length) override;

    bool parseFile();
    bool parse(const char* data, std::size_t size);

private:
    enum State { Outside, InRoutes, InRoute, InCorner };

    std::string m_routesFile;
    std::string m_cornersFile;
    State m_state = Outside;
    Corner* m_pendingCorner = nullptr;  // owned by the corner cache
    std::vector<eng::Ref<Corner>> m_corners;
    Route::RouteList m_routes;
};
