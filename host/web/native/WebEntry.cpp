// The program's exports, called by the page (host/web/page/lastwall.js):
// start, one call per animation frame, the four touch calls, the back key,
// background and foreground, and the report.
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "game/battle/world/GameWorld.h"
#include "game/core/GameScene.h"
#include "engine/platform/Director.h"
#include "game/entry/NativeEntry.h"
#include "host/GameSession.h"
#include "host/HostOptions.h"
#include "host/headless/RunReport.h"
#include "host/headless/StressBattle.h"
#include "host/players/AutoPlayer.h"
#include "host/web/native/WebAudioBackend.h"
#include "host/web/native/WebFileSystem.h"
#include "host/web/native/WebGlRenderer.h"
#include "host/web/native/WebImports.h"

#define LASTWALL_EXPORT(name) extern "C" __attribute__((export_name(#name)))

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 480;

// Everything one run of the page holds.
struct WebGame {
    WebGlRenderer renderer;
    GameSession session;
    std::optional<AutoPlayer> autoplay;
    // ?stress: the benchmarks' stress battle, kept at its numbers.
    bool stress = false;
    std::optional<StressBattle> stressBattle;
    std::size_t outcomesTold = 0;
    std::vector<std::array<int, 3>> usageReports;
    std::vector<std::string> toasts;
    std::uint64_t frames = 0;
    double seconds = 0.0;
    std::string report;
};

WebGame* s_game = nullptr;

// The stress battle starts with the battle's world and follows it.
void keepStress(WebGame& game) {
    const GameScene* scene = GameScene::running();
    GameWorld* world = scene != nullptr ? scene->getGameWorld() : nullptr;
    if (world == nullptr || world->isPaused() || world->getGameOver() != 0) {
        if (world == nullptr) game.stressBattle.reset();
        return;
    }
    if (game.stressBattle) {
        game.stressBattle->topUp();
    } else {
        game.stressBattle.emplace(*world);
    }
}

}  // namespace

// The page's ?autoplay=L (-1: none), &campaign, ?level=L (-1: none),
// &seed=N and ?stress. Answers 0 when the game runs, 1 when it cannot start
// (the reason is on the console).
LASTWALL_EXPORT(lw_start)
int32_t lw_start(int32_t autoplayLevel, int32_t campaign, int32_t startLevel, int32_t seed, int32_t stress) {
    if (s_game != nullptr) return 0;
    HostOptions options;
    options.contentDir = WebFileSystem::kContentRoot;
    options.seed = seed;
    if (startLevel >= 0) options.startLevel = startLevel;
    if (autoplayLevel >= 0) options.startLevel = autoplayLevel;
    options.autoplay = autoplayLevel >= 0 || campaign != 0;
    options.campaign = campaign != 0;
    srand48(seed);

    s_game = new WebGame;
    eng::Director::instance().setRenderer(&s_game->renderer);
    eng::AudioEngine::instance().setBackend(std::make_unique<WebAudioBackend>());
    GameSession::Bridge bridge;
    bridge.doLog = [](int a, int b, int c) { s_game->usageReports.push_back({a, b, c}); };
    bridge.toast = [](const std::string& text, bool) {
        s_game->toasts.push_back(text);
        lw_toast(text.data(), static_cast<int32_t>(text.size()));
    };
    std::string error;
    if (!s_game->session.start(options, bridge, kWidth, kHeight, error)) {
        std::fprintf(stderr, "lastwall: %s\n", error.c_str());
        return 1;
    }
    if (stress != 0) {
        s_game->stress = true;
        StressBattle::unlockLevels();
        options.startLevel = StressBattle::kLevel;
    }
    if (!GameSession::applyStartOptions(options, error)) {
        std::fprintf(stderr, "lastwall: %s\n", error.c_str());
        return 1;
    }
    if (options.autoplay) {
        AutoPlayer::Settings settings;
        settings.seed = static_cast<std::uint64_t>(seed);
        settings.campaign = options.campaign;
        s_game->autoplay.emplace(settings);
    }
    return 0;
}

// One frame of `seconds`, drawn or not (the autoplay draws only the last
// of the frames it runs in one of the page's); answers 0 once the game has ended.
LASTWALL_EXPORT(lw_frame) int32_t lw_frame(float seconds, int32_t draw) {
    if (s_game == nullptr) return 0;
    eng::Director& director = eng::Director::instance();
    if (director.hasEnded()) return 0;
    WebGame& game = *s_game;
    if (game.autoplay && !game.autoplay->finished()) {
        game.autoplay->step();
        for (; game.outcomesTold < game.autoplay->outcomes().size(); ++game.outcomesTold) {
            std::printf("autoplay: %s\n", AutoPlayer::describe(game.autoplay->outcomes()[game.outcomesTold]).c_str());
            std::fflush(stdout);
        }
    }
    director.setRenderer(draw != 0 ? &game.renderer : nullptr);
    director.mainLoopStep(seconds);
    if (game.stress) keepStress(game);
    ++game.frames;
    game.seconds += seconds;
    return director.hasEnded() ? 0 : 1;
}

LASTWALL_EXPORT(lw_autoplay_finished) int32_t lw_autoplay_finished() {
    return s_game != nullptr && s_game->autoplay && s_game->autoplay->finished() ? 1 : 0;
}

// The player takes over from the autoplay (tests that need a battle to be in).
LASTWALL_EXPORT(lw_autoplay_stop) void lw_autoplay_stop() {
    if (s_game != nullptr) s_game->autoplay.reset();
}

// kind: 0 began, 1 moved, 2 ended, 3 cancelled; the point in design coordinates.
LASTWALL_EXPORT(lw_touch) void lw_touch(int32_t kind, int32_t id, float x, float y) {
    using Kind = eng::InputEvent::Kind;
    static constexpr Kind kKinds[] = {Kind::TouchBegan, Kind::TouchMoved, Kind::TouchEnded, Kind::TouchCancelled};
    if (s_game == nullptr || kind < 0 || kind > 3) return;
    eng::Director::instance().queueInput({kKinds[kind], id, {x, y}});
}

LASTWALL_EXPORT(lw_back) void lw_back() {
    if (s_game != nullptr) NativeEntry::onBackKey();
}

LASTWALL_EXPORT(lw_pause) void lw_pause() {
    if (s_game != nullptr) NativeEntry::onPause();
}

LASTWALL_EXPORT(lw_resume) void lw_resume() {
    if (s_game != nullptr) NativeEntry::onResume();
}

// The page made a new graphics context: every texture goes over again.
LASTWALL_EXPORT(lw_context_restored) void lw_context_restored() {
    if (s_game == nullptr) return;
    NativeEntry::onSurfaceCreated(kWidth, kHeight);
}

// The headless host's report of the game as it stands, as NUL-terminated JSON.
LASTWALL_EXPORT(lw_report) const char* lw_report() {
    if (s_game == nullptr) return "{}";
    RunReport report = RunReport::ofGame(s_game->frames, s_game->seconds);
    report.usageReports = s_game->usageReports;
    report.toasts = s_game->toasts;
    s_game->report = report.toJson();
    return s_game->report.c_str();
}
