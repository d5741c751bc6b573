// Per-frame cost of the scheduler and the action manager: one iteration is
// one director step (input, timers, actions, no drawing, pool drain) with
// 10,000 nodes in the running scene. Single runs vary several times over on
// a busy machine, and other work only ever adds time: each case runs five
// times, interleaved with the others, and the fastest run is reported.
#include <algorithm>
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

constexpr const char* kFastest = "min";

double fastest(const std::vector<double>& times) {
    return *std::min_element(times.begin(), times.end());
}

void fiveRuns(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
    b->ComputeStatistics(kFastest, fastest);
}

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
BENCHMARK(BM_RunningActions)->Arg(1000)->Arg(kNodes)->Apply(fiveRuns);

void BM_TimersFiringEveryFrame(benchmark::State& state) {
    BenchScene scene(static_cast<int>(state.range(0)));
    for (Ticker* node : scene.nodes()) node->schedule(&Ticker::onTick);
    runFrames(state);
}
BENCHMARK(BM_TimersFiringEveryFrame)->Arg(1000)->Arg(kNodes)->Apply(fiveRuns);

void BM_TimersEveryHalfSecond(benchmark::State& state) {
    BenchScene scene;
    for (Ticker* node : scene.nodes()) node->schedule(&Ticker::onTick, 0.5f);
    runFrames(state);
}
BENCHMARK(BM_TimersEveryHalfSecond)->Apply(fiveRuns);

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
BENCHMARK(BM_ActionsAndTimers)->Apply(fiveRuns);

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
BENCHMARK(BM_ActionsAndTimersReplaced)->Apply(fiveRuns);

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
BENCHMARK(BM_PausedNodesOutsideTheScene)->Apply(fiveRuns);

// Console output as usual, then one summary line per benchmark: its
// fastest run.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    // Plain text, so that the summary lines stay clean of colour codes.
    SummaryReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == kFastest && !run.error_occurred) {
                m_perFrame[run.run_name.function_name + (run.run_name.args.empty() ? "" : "/" + run.run_name.args)] =
                    run.GetAdjustedRealTime();
            }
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
    // Interleaving is the default here; a later flag on the command line wins.
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    std::vector<char*> args(argv, argv + argc + 1);  // with argv's closing null
    args.insert(args.begin() + 1, interleave.data());
    int count = argc + 1;
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
