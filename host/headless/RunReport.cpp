/*
 * Flattens one RunReport into a single JSON object, indented by two spaces and ended with a
 * newline. The ordered JSON type keeps keys in the order they are assigned here, so moving a line
 * moves its key in the output.
 */
#include "host/headless/RunReport.h"

#include <nlohmann/json.hpp>

std::string RunReport::toJson() const {
    nlohmann::ordered_json json;
    json["screen"] = screen;
    json["pages"] = nlohmann::json::array();
    // Each pair becomes a two-element array, so screen 3 with param 1 is written as [3, 1]. The
    // array was set up beforehand so that no pages gives [] rather than null.
    for (const auto& [pageScreen, param] : pages) json["pages"].push_back({pageScreen, param});
    json["gold"] = gold;
    json["frames"] = frames;
    json["seconds"] = seconds;
    json["settings"] = nlohmann::json::object();
    for (const auto& [key, value] : settings) json["settings"][key] = value;
    json["usageReports"] = nlohmann::json::array();
    for (const auto& report : usageReports) json["usageReports"].push_back(report);
    json["toasts"] = toasts;
    json["quit"] = quit;
    json["store"] = {{"kept", settingsKept}, {"lostWrites", lostWrites}};
    if (!settingsProblem.empty()) json["store"]["problem"] = settingsProblem;
    if (!storm.empty()) json["storm"] = storm;
    // With no battle the key is left out altogether, so readers must test for it.
    if (battle) {
        json["battle"] = {{"level", battle->level},
                          {"gameOver", battle->gameOver},
                          {"killNum", battle->killNum},
                          {"totalEnemies", battle->totalEnemies},
                          {"spawnCount", battle->spawnCount},
                          {"wallHp", battle->wallHp},
                          {"wallHpMax", battle->wallHpMax},
                          {"battleGolden", battle->battleGolden},
                          {"weapon", battle->weapon},
                          {"paused", battle->paused}};
    }
    // Replace invalid UTF-8 rather than throwing: a report is always written.
    return json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}
