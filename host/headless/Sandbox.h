#pragma once

#include <string>
#include <vector>

struct HostOptions;

// `lastwall --headless --sandbox NAME`: battle sprites on a battlefield
// picture with no battle around them, screenshotted every half second, so
// that animations and timings can be looked at on their own.
class Sandbox {
public:
    enum ExitCode { kExitOk = 0, kExitFailed = 1, kExitBadInput = 2 };
    static constexpr double kShotInterval = 0.5;
    static constexpr double kDefaultSeconds = 10.0;

    static const std::vector<std::string>& names();
    // Messages go to stderr; answers the process exit code. The content
    // comes from the options' folder, else from `defaultContentDir`.
    static int run(const HostOptions& options, const std::string& defaultContentDir);
};
