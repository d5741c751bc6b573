#include <cstdio>
#include <string>
#include <vector>

#include "host/HostOptions.h"
#include "host/desktop/DesktopHost.h"
#include "host/headless/HeadlessHost.h"

int main(int argc, char** argv) {
    HostOptions options;
    std::string error;
    if (!HostOptions::parse(std::vector<std::string>(argv + 1, argv + argc), options, error)) {
        std::fprintf(stderr, "lastwall: %s\n%s", error.c_str(), HostOptions::usage());
        return HeadlessHost::kExitBadInput;
    }
    if (options.help) {
        std::fputs(HostOptions::usage(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("lastwall %s\n", LASTWALL_VERSION);
        return 0;
    }
    return options.headless ? HeadlessHost::run(options) : DesktopHost::run(options);
}
