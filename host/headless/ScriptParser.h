#pragma once

#include <string>
#include <vector>

#include "host/headless/ScriptCommand.h"

// Reads a headless input script: one command a line, '#' starts a comment,
// blank lines are skipped. The whole script is read before anything runs,
// so a malformed line stops the run before the game starts.
class ScriptParser {
public:
    // How long `until screen` waits when the line gives no limit.
    static constexpr double kDefaultUntilSeconds = 60.0;
    // Points lie within this distance of the origin on each axis: well off
    // the 800 x 480 screen, yet exact as a float.
    static constexpr double kFarthestPoint = 10000.0;

    struct Result {
        std::vector<ScriptCommand> commands;
        // Empty when every line was understood; else "line N: what is wrong".
        std::string error;
    };

    static Result parse(const std::string& text);

private:
    static std::string parseLine(const std::vector<std::string>& words, ScriptCommand& command);
};
