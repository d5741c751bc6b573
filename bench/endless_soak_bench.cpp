// An hour of endless play, headless, by the scripted boss hunter: resident
// memory, live nodes and live textures sampled every virtual minute. Not a
// Google Benchmark program: one long run, its figures printed as a table.
//
//   build/bench/endless_soak_bench [--minutes M]    (default 60)
//
// Exit code 0 when resident memory stays within 5 % of its value at the
// first minute, the live nodes of the last quarter of the run are on
// average no more than 5 % above those of the first quarter (bullets and
// smoke come and go; what is never taken away piles up), the live textures
// never change, and the battle leaves nothing behind (the same live nodes
// and textures on the weapons screen after each of two retries); 1 when
// not; 2 on a bad argument or when the game cannot start.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "host/players/EndlessSoak.h"

namespace {

constexpr double kMaxDrift = 0.05;

double mib(std::size_t bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); }

double meanNodes(const std::vector<EndlessSoak::Sample>& samples, std::size_t from, std::size_t to) {
    double sum = 0.0;
    for (std::size_t i = from; i < to; ++i) sum += static_cast<double>(samples[i].nodes);
    return sum / static_cast<double>(std::max<std::size_t>(1, to - from));
}

}  // namespace

int main(int argc, char** argv) {
    double minutes = 60.0;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        char* end = nullptr;
        if (argument == "--minutes" && i + 1 < argc) {
            minutes = std::strtod(argv[++i], &end);
            if (end == argv[i] || *end != '\0' || !(minutes >= 1.0 && minutes <= 1440.0)) {
                std::fprintf(stderr, "endless_soak_bench: --minutes needs 1-1440, not '%s'\n", argv[i]);
                return 2;
            }
        } else {
            std::fprintf(stderr, "usage: endless_soak_bench [--minutes M]\n");
            return 2;
        }
    }
    EndlessSoak::Result result;
    std::string error;
    if (!EndlessSoak::run(LASTWALL_CONTENT_DIR, minutes * 60.0, 60.0, result, error)) {
        std::fprintf(stderr, "endless_soak_bench: %s\n", error.c_str());
        return 2;
    }
    std::printf("%8s %12s %8s %9s %7s %9s\n", "minute", "resident MiB", "nodes", "textures", "bosses", "wall hp");
    for (const EndlessSoak::Sample& s : result.samples) {
        std::printf("%8.0f %12.1f %8zu %9zu %7d %9d\n", s.seconds / 60.0, mib(s.residentBytes), s.nodes, s.textures,
                    s.bossesDestroyed, s.wallHp);
    }
    const EndlessSoak::Sample& first = result.samples.front();
    std::size_t low = first.residentBytes;
    std::size_t high = first.residentBytes;
    std::size_t fewestNodes = first.nodes;
    std::size_t mostNodes = first.nodes;
    std::size_t fewestTextures = first.textures;
    std::size_t mostTextures = first.textures;
    for (const EndlessSoak::Sample& s : result.samples) {
        low = std::min(low, s.residentBytes);
        high = std::max(high, s.residentBytes);
        fewestNodes = std::min(fewestNodes, s.nodes);
        mostNodes = std::max(mostNodes, s.nodes);
        fewestTextures = std::min(fewestTextures, s.textures);
        mostTextures = std::max(mostTextures, s.textures);
    }
    const double drift = std::max(mib(high) / mib(first.residentBytes) - 1.0, 1.0 - mib(low) / mib(first.residentBytes));
    const bool flat = drift <= kMaxDrift;
    const std::size_t quarter = std::max<std::size_t>(1, result.samples.size() / 4);
    const double earlyNodes = meanNodes(result.samples, 0, quarter);
    const double lateNodes = meanNodes(result.samples, result.samples.size() - quarter, result.samples.size());
    const bool nodesSteady = lateNodes <= earlyNodes * (1.0 + kMaxDrift);
    const bool texturesSteady = fewestTextures == mostTextures;
    const bool nothingLeft = result.nodesAfterFirstQuit == result.nodesAfterSecondQuit &&
                             result.texturesAfterFirstQuit == result.texturesAfterSecondQuit;
    std::printf("virtual %.0f min in %.1f s real; %d bosses destroyed\n", minutes, result.realSeconds,
                result.bossesDestroyed);
    std::printf("resident after the first minute: %.1f MiB, then %.1f .. %.1f MiB: %.2f %% off (%s)\n",
                mib(first.residentBytes), mib(low), mib(high), drift * 100.0, flat ? "flat" : "NOT flat");
    std::printf("live nodes %zu .. %zu, on average %.1f in the first quarter and %.1f in the last (%s)\n",
                fewestNodes, mostNodes, earlyNodes, lateNodes, nodesSteady ? "steady" : "GROWING");
    std::printf("live textures %zu .. %zu (%s)\n", fewestTextures, mostTextures, texturesSteady ? "steady" : "CHANGING");
    std::printf("on the weapons screen after retry 1 / 2: %zu / %zu nodes, %zu / %zu textures (%s)\n",
                result.nodesAfterFirstQuit, result.nodesAfterSecondQuit, result.texturesAfterFirstQuit,
                result.texturesAfterSecondQuit, nothingLeft ? "nothing left behind" : "LEFT BEHIND");
    return flat && nodesSteady && texturesSteady && nothingLeft ? 0 : 1;
}
