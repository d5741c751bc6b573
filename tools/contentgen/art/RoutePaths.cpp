/*
 * Reads corners and routes from XML and joins them into polylines. Each file goes through expat in
 * one call; the callbacks share one Collected through the user data pointer and build a flat list,
 * which an element enters when it ends. The corners are mapped by id first, then the routes list
 * is walked and each corner id is replaced by its point.
 */
#include "tools/contentgen/art/RoutePaths.h"

#include <expat.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

namespace contentgen {

namespace {

// Collects the text of every element by name, in document order, with the
// name of its parent; enough for the flat corners and routes files.
struct Collected {
    struct Item {
        std::string parent, name, text;
    };
    std::vector<Item> items;
    std::vector<std::string> stack;
    // Text since the last tag of either kind, so a leaf element gets exactly its own text.
    std::string text;
};

void onStart(void* data, const XML_Char* name, const XML_Char**) {
    auto* c = static_cast<Collected*>(data);
    c->stack.push_back(name);
    c->text.clear();
}

void onEnd(void* data, const XML_Char* name) {
    auto* c = static_cast<Collected*>(data);
    c->stack.pop_back();
    c->items.push_back({c->stack.empty() ? "" : c->stack.back(), name, c->text});
    c->text.clear();
}

// Expat may hand over one element's text in several pieces, none null-terminated, hence the append
// by length.
void onText(void* data, const XML_Char* text, int length) { static_cast<Collected*>(data)->text.append(text, length); }

Collected parse(const std::string& path) {
    Collected collected;
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const std::string xml = bytes.str();
    XML_Parser parser = XML_ParserCreate(nullptr);
    XML_SetUserData(parser, &collected);
    XML_SetElementHandler(parser, onStart, onEnd);
    XML_SetCharacterDataHandler(parser, onText);
    // A missing file reads as empty input, which expat rejects too, so both it and broken XML give
    // an empty list instead of a partial one.
    if (XML_Parse(parser, xml.data(), static_cast<int>(xml.size()), 1) == XML_STATUS_ERROR) collected.items.clear();
    XML_ParserFree(parser);
    return collected;
}

std::string trimmed(std::string text) {
    text.erase(0, text.find_first_not_of(" \t\r\n"));
    text.erase(text.find_last_not_of(" \t\r\n") + 1);
    return text;
}

}  // namespace

std::vector<std::vector<PathPoint>> readRoutePaths(const std::string& cornersFile, const std::string& routesFile) {
    std::map<std::string, PathPoint> corners;
    // Holds the last Id seen, so within a Corner the Id must come before the Pos.
    std::string id;
    for (const Collected::Item& item : parse(cornersFile).items) {
        if (item.parent != "Corner") continue;
        if (item.name == "Id") id = trimmed(item.text);
        if (item.name == "Pos") {
            PathPoint point;
            if (std::sscanf(item.text.c_str(), "%lf,%lf", &point.x, &point.y) == 2) corners[id] = point;
        }
    }
    // Elements end in document order: a route's corners before the route.
    std::vector<std::vector<PathPoint>> routes;
    std::vector<PathPoint> current;
    for (const Collected::Item& item : parse(routesFile).items) {
        if (item.parent == "Route" && item.name == "Corner") {
            auto corner = corners.find(trimmed(item.text));
            if (corner != corners.end()) current.push_back(corner->second);
        } else if (item.name == "Route") {
            // A route with no known corner is still added, empty, so positions in the result match
            // the routes in the file.
            routes.push_back(current);
            current.clear();
        }
    }
    return routes;
}

}  // namespace contentgen
