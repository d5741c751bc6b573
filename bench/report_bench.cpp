// The time to write a headless run's report for a store of many keys: the
// report lists every key, and a store a player or a tool filled with
// hundreds of thousands of them must not take minutes to describe. Each
// size is timed on its own; twice the keys should take about twice as long.
#include <cstdio>
#include <map>
#include <string>

#include <benchmark/benchmark.h>

#include "host/headless/RunReport.h"

namespace {

void reportOfKeys(benchmark::State& state) {
    RunReport report;
    const auto keys = static_cast<int>(state.range(0));
    for (int i = 0; i < keys; ++i) {
        char key[32];
        std::snprintf(key, sizeof key, "junk_%07d", i);
        report.settings.emplace(key, std::to_string(i));
    }
    for (auto _ : state) benchmark::DoNotOptimize(report.toJson());
    state.SetComplexityN(keys);
}

BENCHMARK(reportOfKeys)->RangeMultiplier(2)->Range(25000, 200000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace

BENCHMARK_MAIN();
