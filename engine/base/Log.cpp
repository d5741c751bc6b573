/*
 * Formats a message into a fixed buffer and hands it to the installed sink, or to stderr when
 * there is none.
 */
#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>

namespace eng {

namespace {
LogSink& sink() {
    static LogSink s;
    return s;
}
}  // namespace

void log(const char* format, ...) {
    char buffer[2048];
    va_list args;
    va_start(args, format);
    // Output beyond 2047 characters is cut off; the buffer stays terminated.
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    if (sink()) {
        sink()(buffer);
    } else {
        std::fprintf(stderr, "%s\n", buffer);
    }
}

void setLogSink(LogSink s) {
    // An empty function brings back output to stderr.
    sink() = std::move(s);
}

}  // namespace eng
