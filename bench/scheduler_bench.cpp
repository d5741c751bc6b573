// Per-frame cost of the scheduler and the action manager: one iteration is
// one director step (input, timers, actions, no drawing, pool drain) with
// 10,000 nodes in the running scene.
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/Sequence.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Ref.h"
#include "engine/platform/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace {

using namespace eng;

constexpr int kNodes = 10000;
constexpr float kFrame = 1.0f / 60.0f;

class Ticker : public Node {
public:
    static Ticker* create() { return autoreleased(new Ticker()); }
    void onTick(float) { ++m_ticks; }

private:
    Ticker() = default;
    long m_ticks = 0;
};

// A running scene with `count` tickers; torn down when the benchmark ends.
class BenchScene {
public:
    explicit BenchScene(int count = kNodes) {
        Director::instance().reset();
        m_scene = Scene::create();
        Director::instance().runWithScene(m_scene);
        for (int i = 0; i < count; ++i) {
            Ticker* node = Ticker::create();
            m_scene->addChild(node);
            m_nodes.push_back(node);
        }
        AutoreleasePool::instance().drain();
    }
    ~BenchScene() { Director::instance().reset(); }

    const std::vector<Ticker*>& nodes() const { return m_nodes; }

private:
    Scene* m_scene = nullptr;
    std::vector<Ticker*> m_nodes;
};

ActionInterval* backAndForth() {
    return Sequence::create(MoveBy::create(0.5f, {10, 0}), MoveBy::create(0.5f, {-10, 0}));
}

void runFrames(benchmark::State& state) {
    for (auto _ : state) Director::instance().mainLoopStep(kFrame);
    state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_RunningActions(benchmark::State& state) {
    BenchScene scene(static_cast<int>(state.range(0)));
    for (Ticker* node : scene.nodes()) node->runAction(RepeatForever::create(backAndForth()));
    runFrames(state);
}
BENCHMARK(BM_RunningActions)->Arg(1000)->Arg(kNodes)->Unit(benchmark::kMicrosecond);

void BM_TimersFiringEveryFrame(benchmark::State& state) {
    BenchScene scene(static_cast<int>(state.range(0)));
    for (Ticker* node : scene.nodes()) node->schedule(&Ticker::onTick);
    runFrames(state);
}
BENCHMARK(BM_TimersFiringEveryFrame)->Arg(1000)->Arg(kNodes)->Unit(benchmark::kMicrosecond);

void BM_TimersEveryHalfSecond(benchmark::State& state) {
    BenchScene scene;
    for (Ticker* node : scene.nodes()) node->schedule(&Ticker::onTick, 0.5f);
    runFrames(state);
}
BENCHMARK(BM_TimersEveryHalfSecond)->Unit(benchmark::kMicrosecond);

// The whole load at once: every node has a running action and a timer that
// fires every frame.
void BM_ActionsAndTimers(benchmark::State& state) {
    BenchScene scene;
    for (Ticker* node : scene.nodes()) {
        node->runAction(RepeatForever::create(backAndForth()));
        node->schedule(&Ticker::onTick);
    }
    runFrames(state);
}
BENCHMARK(BM_ActionsAndTimers)->Unit(benchmark::kMicrosecond);

// Each frame a tenth of the nodes loses its action and timer and gets new
// ones: stopping must not cost a pass over all entries per removal.
void BM_ActionsAndTimersReplaced(benchmark::State& state) {
    BenchScene scene;
    const auto& nodes = scene.nodes();
    for (Ticker* node : nodes) {
        node->runAction(RotateBy::create(1000.0f, 360.0f));
        node->schedule(&Ticker::onTick, 0.1f);
    }
    std::size_t next = 0;
    for (auto _ : state) {
        for (int i = 0; i < kNodes / 10; ++i) {
            Ticker* node = nodes[next];
            next = (next + 1) % nodes.size();
            node->stopAllActions();
            node->unschedule(&Ticker::onTick);
            node->runAction(RotateBy::create(1000.0f, 360.0f));
            node->schedule(&Ticker::onTick, 0.1f);
        }
        Director::instance().mainLoopStep(kFrame);
    }
    state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ActionsAndTimersReplaced)->Unit(benchmark::kMicrosecond);

// 10,000 nodes were taken out of the scene (their actions and timers are
// paused) while 100 others run: the idle ones should cost nothing.
void BM_PausedNodesOutsideTheScene(benchmark::State& state) {
    BenchScene scene;
    std::vector<Ref<Ticker>> parked;
    for (Ticker* node : scene.nodes()) {
        node->runAction(RepeatForever::create(backAndForth()));
        node->schedule(&Ticker::onTick);
        parked.emplace_back(node);
    }
    for (std::size_t i = 100; i < parked.size(); ++i) parked[i]->removeFromParent(false);
    runFrames(state);
}
BENCHMARK(BM_PausedNodesOutsideTheScene)->Unit(benchmark::kMicrosecond);

// Console output as usual, then one summary line per benchmark.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    // Plain text, so that the summary lines stay clean of colour codes.
    SummaryReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.iterations > 0) m_perFrame[run.benchmark_name()] = run.GetAdjustedRealTime();
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const auto& [name, microseconds] : m_perFrame) {
            std::printf("per-frame time %s: %.1f us\n", name.c_str(), microseconds);
        }
    }

private:
    std::map<std::string, double> m_perFrame;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
