/*
 * Reads the command line and hands over to the sandbox, the headless host or the desktop host,
 * whose result becomes the exit code.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "host/ContentFolder.h"
#include "host/HostOptions.h"
#include "host/desktop/DesktopHost.h"
#include "host/headless/HeadlessHost.h"
#include "host/headless/Sandbox.h"

int main(int argc, char** argv) {
    HostOptions options;
    std::string error;
    if (!HostOptions::parse(std::vector<std::string>(argv + 1, argv + argc), options, error)) {
        std::fprintf(stderr, "lastwall: %s (try --help)\n", error.c_str());
        return HeadlessHost::kExitBadInput;
    }
    // Answered after the whole line has been parsed, so a bad option next to --help still ends in
    // kExitBadInput.
    if (options.help) {
        std::fputs(HostOptions::usage(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("lastwall %s\n", LASTWALL_VERSION);
        return 0;
    }
    // Tested before the plain headless run, which would otherwise take these options too.
    if (options.headless && !options.sandbox.empty()) return Sandbox::run(options, ContentFolder::ofProgram());
    return options.headless ? HeadlessHost::run(options) : DesktopHost::run(options);
}
