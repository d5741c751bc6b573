#include "host/headless/RunReport.h"

#include <nlohmann/json.hpp>

#include <utility>

#include "game/core/GameView.h"
#include "engine/platform/Director.h"
#include "engine/storage/UserDefaults.h"

RunReport RunReport::ofGame(std::uint64_t frames, double seconds) {
    RunReport report;
    if (GameView::screen() >= 0) report.screen = GameView::screen();
    for (const Res::Page& page : GameView::pages()) report.pages.emplace_back(page.screen, page.param);
    report.gold = GameView::gold();
    report.frames = frames;
    report.seconds = seconds;
    const eng::UserDefaults& store = eng::UserDefaults::instance();
    report.settings = store.allValues();
    report.quit = eng::Director::instance().hasEnded();
    // A write that was lost means the store did not keep what it was given,
    // whether it refused from the start or a commit failed on the way.
    report.settingsKept = store.keepsWrites() && store.lostWrites() == 0;
    report.settingsProblem = store.problem().empty() ? store.lossReason() : store.problem();
    report.lostWrites = store.lostWrites();
    if (const std::optional<BattleState> battle = GameView::battle()) {
        report.battle = Battle{battle->level,     battle->gameOver,  battle->killNum,      battle->totalEnemies,
                               battle->spawnCount, battle->wallHp,   battle->wallHpMax,    battle->battleGolden,
                               battle->weapon,     battle->paused};
    }
    return report;
}

std::string RunReport::toJson() const {
    nlohmann::ordered_json json;
    json["screen"] = screen;
    json["pages"] = nlohmann::json::array();
    for (const auto& [pageScreen, param] : pages) json["pages"].push_back({pageScreen, param});
    json["gold"] = gold;
    json["frames"] = frames;
    json["seconds"] = seconds;
    // The keys come sorted and once each: appended as they are, where the
    // ordered object's [] searches every key before each one, which made a
    // large store's report take minutes.
    nlohmann::ordered_json::object_t settingsObject;
    settingsObject.reserve(settings.size());
    for (const auto& [key, value] : settings) settingsObject.emplace_back(key, value);
    json["settings"] = std::move(settingsObject);
    json["usageReports"] = nlohmann::json::array();
    for (const auto& report : usageReports) json["usageReports"].push_back(report);
    json["toasts"] = toasts;
    json["quit"] = quit;
    json["store"] = {{"kept", settingsKept}, {"lostWrites", lostWrites}};
    if (!settingsProblem.empty()) json["store"]["problem"] = settingsProblem;
    if (!storm.empty()) json["storm"] = storm;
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
