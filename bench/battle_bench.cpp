// The cost of a battle, on the built content with the null renderer and no
// sound, the game run in this process as the headless host runs it:
//  - a whole level battle played by the autoplay, from its first frame to
//    victory, as virtual seconds per wall second;
//  - a stress frame: 300 zombies walking the routes and 500 bullets in
//    flight, one director step (update, actions, draw) a repetition, with
//    the most draw calls a frame made (and their mean), the most pictures
//    a frame drew from (counted over frames after the timed ones) and the
//    most backend textures (pages, and pictures too large for one) it drew
//    them from; then the same frame with 1000 and 3000 zombies (bullets
//    5/3 of them), and how the frame grows from 300 to 3000;
//  - the process's peak resident memory after the battles.
// The last three lines sum it up for scripts; the one before them counts
// the backend textures, and the ones before that give the frame per size.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "game/battle/world/GameWorld.h"
#include "game/core/GameScene.h"
#include "game/core/GameView.h"
#include "engine/audio/AudioEngine.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Director.h"
#include "engine/resources/FileUtils.h"
#include "engine/scene/AtlasLabel.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/UserDefaults.h"
#include "host/headless/HeadlessDriver.h"
#include "host/headless/InProcessGame.h"
#include "host/headless/StressBattle.h"
#include "host/players/AutoPlayer.h"

namespace {

// 2026-06-15 12:00:00 UTC.
constexpr std::int64_t kNoon = 1781524800;
constexpr int kBattleLevel = 0;
constexpr std::uint64_t kBattleSeed = 7;
// The stress frame's sizes in zombies (bullets 5/3 of them); the first is
// the one summed up.
constexpr std::size_t kStressSizes[] = {StressBattle::kZombies, 1000, 3000};
// Frames after the timed ones whose pictures are counted.
constexpr int kPictureFrames = 120;
// A battle longer than this has stalled.
constexpr int kMostBattleFrames = 60 * 60 * 20;

// The game from a fresh store in memory, started by the autoplay or by the
// start plan, as --start-level does.
class Game {
public:
    Game() {
        eng::FileUtils::instance().setContentRoot(LASTWALL_CONTENT_DIR);
        eng::UserDefaults::instance().open(eng::UserDefaults::kInMemory);
        eng::AudioEngine::instance().setBackend(nullptr);
        eng::Clock::setTimeZone("UTC0");
        eng::Clock::setFixedTime(kNoon);
        m_game = std::make_unique<InProcessGame>();
    }
    ~Game() {
        m_game.reset();
        eng::Clock::useSystemTime();
        eng::Clock::restoreTimeZone();
    }

    HeadlessDriver& driver() { return m_game->driver(); }

    // Runs the start-up into the level's battle, tapping the loading
    // screens once; false when the battle did not come.
    bool startLevel(int level) {
        GameScene::s_startPlan = {GameScene::StartPlan::kLevel, level};
        for (int i = 0; i < 120; ++i) {
            if (GameView::screen() == GameScene::kScreenLevelBattle) return true;
            if (GameView::screen() == GameScene::kScreenLoading) tap({400.0f, 240.0f});
            driver().runSeconds(0.5);
        }
        return false;
    }

private:
    void tap(const eng::Vec2& at) {
        driver().touchDown(0, at);
        driver().runFrames(1);
        driver().touchUp(0, at);
        driver().runFrames(1);
    }

    std::unique_ptr<InProcessGame> m_game;
};

bool battleRunning() {
    const std::optional<BattleState> state = GameView::battle();
    return state && state->gameOver == 0;
}

// What the benchmarks leave for the summary lines.
struct Figures {
    double realTimeFactor = 0.0;
    std::map<std::size_t, double> stressMilliseconds;  // by zombies
    std::size_t drawCalls = 0;
    std::size_t pictures = 0;
    std::size_t textures = 0;
};
Figures g_figures;

// The pictures the visible nodes under this one draw; pictures sharing a
// page count one each.
void collectPictures(const eng::Node* node, std::unordered_set<const eng::Texture2D*>& pictures) {
    if (!node->isVisible()) return;
    const eng::Texture2D* picture = nullptr;
    if (const auto* sprite = dynamic_cast<const eng::Sprite*>(node)) {
        picture = sprite->texture();
    } else if (const auto* timer = dynamic_cast<const eng::ProgressTimer*>(node)) {
        picture = timer->sprite() ? timer->sprite()->texture() : nullptr;
    } else if (const auto* label = dynamic_cast<const eng::AtlasLabel*>(node)) {
        picture = label->charMap();
    }
    if (picture) pictures.insert(picture);
    for (const eng::Node* child : node->children()) collectPictures(child, pictures);
}

// One battle a repetition; only its own frames are timed.
void BM_LevelBattle(benchmark::State& state) {
    double virtualSeconds = 0.0;
    double wallSeconds = 0.0;
    for (auto _ : state) {
        Game game;
        AutoPlayer player(AutoPlayer::Settings{kBattleSeed, false, {}});
        GameScene::s_startPlan = {GameScene::StartPlan::kLevel, kBattleLevel};
        while (!player.finished() && !battleRunning()) {
            player.step();
            game.driver().runFrames(1);
        }
        const auto start = std::chrono::steady_clock::now();
        int frames = 0;
        while (!player.finished() && battleRunning() && frames < kMostBattleFrames) {
            player.step();
            game.driver().runFrames(1);
            ++frames;
        }
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(wall);
        const std::optional<BattleState> end = GameView::battle();
        if (!end || end->gameOver != 1) {
            state.SkipWithError("the autoplay did not win the battle");
            return;
        }
        virtualSeconds += frames / static_cast<double>(HeadlessDriver::kFramesPerSecond);
        wallSeconds += wall;
    }
    g_figures.realTimeFactor = virtualSeconds / wallSeconds;
    state.counters["x real time"] = g_figures.realTimeFactor;
}
BENCHMARK(BM_LevelBattle)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_StressFrame(benchmark::State& state) {
    Game game;
    StressBattle::unlockLevels();
    if (!game.startLevel(StressBattle::kLevel) || GameScene::running()->getGameWorld() == nullptr) {
        state.SkipWithError("the stress battle did not start");
        return;
    }
    GameWorld& world = *GameScene::running()->getGameWorld();
    const auto zombies = static_cast<std::size_t>(state.range(0));
    StressBattle stress(world, zombies);
    const eng::NullRenderer& renderer = game.driver().renderer();
    std::size_t drawCalls = 0;
    std::size_t allDrawCalls = 0;
    std::size_t pictures = 0;
    std::size_t textures = 0;
    for (auto _ : state) {
        game.driver().runFrames(1);
        drawCalls = std::max(drawCalls, renderer.drawCallCount());
        allDrawCalls += renderer.drawCallCount();
        textures = std::max(textures, renderer.textureCount());
        state.PauseTiming();
        if (world.isPaused() || world.getGameOver() != 0) {
            state.SkipWithError("the stress battle stopped");
            return;
        }
        stress.topUp();
        state.ResumeTiming();
    }
    // The pictures are counted over frames of their own, after the timed
    // ones: walking the whole tree between timed frames would push the
    // game's own data out of the caches, which a game's frames never do.
    std::unordered_set<const eng::Texture2D*> drawn;
    for (int frame = 0; frame < kPictureFrames; ++frame) {
        game.driver().runFrames(1);
        drawn.clear();
        collectPictures(eng::Director::instance().runningScene(), drawn);
        pictures = std::max(pictures, drawn.size());
        stress.topUp();
    }
    state.counters["zombies"] = static_cast<double>(world.getEnemies().size());
    state.counters["bullets"] = static_cast<double>(world.getBullets().size());
    state.counters["draw calls"] = static_cast<double>(drawCalls);
    state.counters["mean calls"] = static_cast<double>(allDrawCalls) / static_cast<double>(state.iterations());
    state.counters["pictures"] = static_cast<double>(pictures);
    state.counters["textures"] = static_cast<double>(textures);
    // The most of every run at the summed-up size, each one a fresh start.
    if (zombies != kStressSizes[0]) return;
    g_figures.drawCalls = std::max(g_figures.drawCalls, drawCalls);
    g_figures.pictures = std::max(g_figures.pictures, pictures);
    g_figures.textures = std::max(g_figures.textures, textures);
}

constexpr const char* kFastest = "min";

double fastest(const std::vector<double>& times) {
    return *std::min_element(times.begin(), times.end());
}
BENCHMARK(BM_StressFrame)
    ->Apply([](benchmark::internal::Benchmark* b) {
        for (const std::size_t zombies : kStressSizes) b->Arg(static_cast<int64_t>(zombies));
    })
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics(kFastest, fastest);

// Prints as usual and keeps the stress frame's fastest repetition.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    SummaryReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == kFastest && !run.error_occurred &&
                run.run_name.function_name == "BM_StressFrame") {
                g_figures.stressMilliseconds[std::stoul(run.run_name.args)] = run.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    for (const std::size_t zombies : kStressSizes) {
        std::printf("stress frame, %zu zombies + %zu bullets: %.2f ms\n", zombies, StressBattle::bulletsFor(zombies),
                    g_figures.stressMilliseconds[zombies]);
    }
    const std::size_t largestSize = kStressSizes[std::size(kStressSizes) - 1];
    const double smallest = g_figures.stressMilliseconds[kStressSizes[0]];
    const double largest = g_figures.stressMilliseconds[largestSize];
    std::printf("frame growth %zu->%zu: %.1f x\n", kStressSizes[0], largestSize, smallest > 0.0 ? largest / smallest : 0.0);
    std::printf("stress frame backend: %zu textures (pages and pictures too large for one)\n", g_figures.textures);
    std::printf("level battle: %.0f x real time\n", g_figures.realTimeFactor);
    // The textures in use are the pictures drawn from; the backend binds
    // fewer, the pages they share.
    std::printf("stress frame: %.2f ms update+draw, %zu draw calls, %zu textures\n",
                g_figures.stressMilliseconds[kStressSizes[0]],
                g_figures.drawCalls, g_figures.pictures);
    std::printf("peak memory: %.0f MB\n", peakMegabytes());
    return 0;
}
