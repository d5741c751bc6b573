// contentgen: makes the game's content from content/manifest.txt.
//   contentgen --manifest FILE --source DIR --out DIR [--preview DIR] [--only GLOB] [--threads N]
#include "tools/contentgen/ArtFamily.h"
#include "tools/contentgen/Generator.h"
#include "tools/contentgen/Manifest.h"

#include <SDL.h>
#include <sched.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string>
#include <thread>

namespace {

// Returns the exit status so that main can print and leave in one statement; 2 marks a
// command-line mistake, while 1 is left for a manifest that can't be read or a run that failed.
int usage(const std::string& problem) {
    std::cerr << "contentgen: " << problem << "\n"
              << "usage: contentgen --manifest FILE --source DIR --out DIR [--preview DIR] [--only GLOB] [--threads N]\n";
    return 2;
}

// The processors this process may run on (taskset, cgroups), not the
// machine's count: more threads than that only take turns.
int usableProcessors() {
    cpu_set_t set;
    CPU_ZERO(&set);
    // The call fails with EINVAL when the kernel's mask is larger than cpu_set_t, which holds 1024
    // processors; the fallback below may report 0 for unknown, hence its own floor of 1.
    if (sched_getaffinity(0, sizeof(set), &set) == 0) return std::max(1, CPU_COUNT(&set));
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

}  // namespace

int main(int argc, char** argv) {
    std::string manifestPath, only;
    contentgen::GeneratorOptions options;
    // Set before parsing, so that --threads overrides it.
    options.threads = usableProcessors();
    // Arguments are taken in pairs, the index moving twice per turn. A lone last argument is
    // reported as missing its value even if its name is unknown, and a repeated option keeps its
    // last value.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc) return usage("missing value after " + arg);
        const std::string value = argv[++i];
        if (arg == "--manifest") manifestPath = value;
        else if (arg == "--source") options.sourceFolder = value;
        else if (arg == "--out") options.outputFolder = value;
        else if (arg == "--preview") options.previewFolder = value;
        else if (arg == "--only") only = value;
        else if (arg == "--threads") options.threads = std::atoi(value.c_str());
        else return usage("unknown option " + arg);
    }
    if (manifestPath.empty() || options.sourceFolder.empty() || options.outputFolder.empty()) {
        return usage("--manifest, --source and --out are required");
    }
    // atoi gives 0 for text without a leading number, so "abc" stops here just as 0 and -2 do, but
    // "4x" passes as 4.
    if (options.threads < 1) return usage("--threads needs a positive number");
    std::string error;
    std::optional<contentgen::Manifest> manifest = contentgen::Manifest::readFile(manifestPath, error);
    if (!manifest) {
        std::cerr << "contentgen: " << error << "\n";
        return 1;
    }
    // Must come before the move below, which leaves this manifest unfit for further use.
    if (!only.empty()) manifest->restrictTo(only);
    contentgen::Generator generator(std::move(*manifest), options);
    const bool ok = generator.run();
    std::cout << "contentgen: " << generator.producedCount() << " made, " << generator.skippedCount()
              << " up to date\n";
    // Placeholders are only reported; they don't change the exit status.
    for (const std::string& name : contentgen::drawnByFallback()) {
        std::cout << "contentgen: still a placeholder: " << name << "\n";
    }
    SDL_Quit();
    return ok ? 0 : 1;
}
