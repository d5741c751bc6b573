#pragma once

#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct SDL_Surface;

namespace eng {

// Writes 32-bit pictures as PNG files, lossless but quickly: deflate at its
// fastest level after the Sub filter, some five times faster than the
// default settings for pictures a little larger. queue() hands the encoding
// to worker threads, so that a run taking many screenshots goes on while
// they are written.
class PngWriter {
public:
    // A writer with up to `workers` threads (at least one).
    explicit PngWriter(unsigned workers);
    // Waits for every queued picture.
    ~PngWriter();
    PngWriter(const PngWriter&) = delete;
    PngWriter& operator=(const PngWriter&) = delete;

    // Writes the surface (ARGB8888) at once; false, with a log line, when
    // the file cannot be written.
    static bool write(const SDL_Surface* surface, const std::string& path);
    // Copies the pixels and opens the file now, so that a path that cannot
    // be written is refused here (false, with a log line); the encoding
    // and writing follow on a worker.
    bool queue(const SDL_Surface* surface, const std::string& path);
    // Waits until every queued picture is written; false, with a log line
    // for each, when any could not be.
    bool finish();

private:
    static constexpr std::size_t kMostWaiting = 8;

    struct Job {
        std::FILE* file = nullptr;
        std::string path;
        int width = 0;
        int height = 0;
        std::vector<uint8_t> pixels;  // rows of width * 4 bytes, B G R A
    };

    void work();
    static bool encode(std::FILE* file, int width, int height, const uint8_t* pixels, std::size_t pitch);

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::condition_variable m_taken;
    std::deque<Job> m_jobs;
    unsigned m_busy = 0;
    std::vector<std::string> m_failed;
    bool m_stopping = false;
    std::vector<std::thread> m_workers;
    unsigned m_maxWorkers = 1;
};

}  // namespace eng
