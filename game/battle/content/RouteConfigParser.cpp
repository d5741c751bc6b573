/*
 * Follows a routes file with a small state machine: a start tag steps one level in, its end tag
 * one level out, and tags that do not fit the current state are ignored. Corner ids become
 * pointers as their text arrives, corners gather into a route, and the finished list is published
 * at the closing Routes tag.
 */
#include "game/battle/content/RouteConfigParser.h"

#include <cstring>

#include "game/battle/content/ParseUtils.h"

namespace {

constexpr char kRoutes[] = "Routes";
constexpr char kRoute[] = "Route";
constexpr char kCorner[] = "Corner";

}  // namespace

RouteConfigParser::RouteConfigParser(std::string routesFile, std::string cornersFile)
    : m_routesFile(std::move(routesFile)), m_cornersFile(std::move(cornersFile)) {}

bool RouteConfigParser::parseFile() { return ParseUtils::parseContentFile(*this, m_routesFile); }

bool RouteConfigParser::parse(const char* data, std::size_t size) { return eng::SaxParser::parse(*this, data, size); }

void RouteConfigParser::startElement(const char* name, const char**) {
    if (m_state == Outside && std::strcmp(name, kRoutes) == 0) {
        m_state = InRoutes;
        m_routes.clear();
    } else if (m_state == InRoutes && std::strcmp(name, kRoute) == 0) {
        m_state = InRoute;
        m_corners.clear();
    } else if (m_state == InRoute && std::strcmp(name, kCorner) == 0) {
        m_state = InCorner;
        // Without this reset, a corner with unreadable text would repeat the previous one.
        m_pendingCorner = nullptr;
    }
}

void RouteConfigParser::endElement(const char* name) {
    if (m_state == InCorner && std::strcmp(name, kCorner) == 0) {
        // Duplicates are kept, so a route may visit the same corner twice.
        if (m_pendingCorner) m_corners.emplace_back(m_pendingCorner);
        m_state = InRoute;
    } else if (m_state == InRoute && std::strcmp(name, kRoute) == 0) {
        if (!m_corners.empty()) m_routes.emplace_back(Route::create(std::move(m_corners)));
        // A moved-from vector has unspecified contents; clearing makes it empty for the next
        // route.
        m_corners.clear();
        m_state = InRoutes;
    } else if (m_state == InRoutes && std::strcmp(name, kRoutes) == 0) {
        // Nothing is stored before this point, so a file that breaks earlier leaves no entry.
        if (!m_routes.empty()) Route::s_fileRoutesDict[m_routesFile] = m_routes;
        m_state = Outside;
    }
}

void RouteConfigParser::textHandler(const char* text, int length) {
    if (m_state != InCorner || length < 0) return;
    int id = 0;
    bool found = false;
    if (ParseUtils::parseTagIntValue(std::string(text, static_cast<std::size_t>(length)), id, found, kCorner)) {
        // Text that is no integer keeps the corner found so far, while an integer naming no corner
        // sets null.
        m_pendingCorner = Route::getCorner(m_cornersFile, id);
    }
}
