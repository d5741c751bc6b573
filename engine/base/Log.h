#pragma once

#include <functional>
#include <string>

namespace eng {

// The engine's log. Lines go to stderr unless a sink is installed (tests
// install one to read what was logged).
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

using LogSink = std::function<void(const std::string& line)>;
void setLogSink(LogSink sink);

}  // namespace eng
