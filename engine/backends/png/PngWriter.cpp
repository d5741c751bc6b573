/*
 * Encodes pictures to PNG through libpng, either at once on the calling thread or on worker
 * threads fed by a queue. Both ways open the file, pass it through encode() and then close(); the
 * queued way also copies the pixels into a Job, so the surface may change or go once queue()
 * returns. One mutex guards the jobs, the busy count, the failed paths and the stop flag, with
 * separate conditions for work arriving, a job being taken and everything being done. Workers only
 * record failures, and finish() reports them.
 */
#include "engine/backends/png/PngWriter.h"

#include <SDL.h>
#include <png.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "engine/base/Log.h"

namespace eng {

namespace {

std::FILE* openForWriting(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) log("png: cannot write '%s': %s", path.c_str(), std::strerror(errno));
    return file;
}

bool isArgb8888(const SDL_Surface* surface) {
    if (surface && surface->format->format == SDL_PIXELFORMAT_ARGB8888) return true;
    log("png: only ARGB8888 surfaces are written");
    return false;
}

// Closes the file and answers whether the whole picture reached it.
bool close(std::FILE* file, bool written) {
    // Closing flushes the last buffered bytes, so a full disk may show only here. The file is
    // closed even after a failed encode.
    const bool closed = std::fclose(file) == 0;
    return written && closed;
}

void logFailure(const std::string& path) {
    log("png: cannot write '%s'", path.c_str());
}

}  // namespace

PngWriter::PngWriter(unsigned workers) : m_maxWorkers(std::max(1u, workers)) {}

PngWriter::~PngWriter() {
    finish();
    {
        // Set under the mutex, so that a worker about to sleep cannot miss the change.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    for (std::thread& worker : m_workers) worker.join();
}

bool PngWriter::write(const SDL_Surface* surface, const std::string& path) {
    if (!isArgb8888(surface)) return false;
    std::FILE* file = openForWriting(path);
    if (!file) return false;
    const bool written = encode(file, surface->w, surface->h, static_cast<const uint8_t*>(surface->pixels),
                                static_cast<std::size_t>(surface->pitch));
    if (close(file, written)) return true;
    logFailure(path);
    return false;
}

bool PngWriter::queue(const SDL_Surface* surface, const std::string& path) {
    if (!isArgb8888(surface)) return false;
    {
        // A waiting picture holds its pixels and an open file: past a few,
        // the caller waits for the workers to catch up.
        std::unique_lock<std::mutex> lock(m_mutex);
        m_taken.wait(lock, [this] { return m_jobs.size() < kMostWaiting; });
    }
    Job job;
    job.file = openForWriting(path);
    if (!job.file) return false;
    job.path = path;
    job.width = surface->w;
    job.height = surface->h;
    // Rows are packed without the surface's padding: 100 pixels take 400 bytes whatever the pitch.
    const std::size_t row = static_cast<std::size_t>(surface->w) * 4;
    job.pixels.resize(row * static_cast<std::size_t>(surface->h));
    for (int y = 0; y < surface->h; ++y) {
        std::memcpy(&job.pixels[row * static_cast<std::size_t>(y)],
                    static_cast<const uint8_t*>(surface->pixels) + static_cast<std::size_t>(y) * surface->pitch, row);
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The open file goes with the job, and the worker that takes it closes it.
        m_jobs.push_back(std::move(job));
        // A worker more while the queue is longer than the idle ones can take.
        if (m_workers.size() < m_maxWorkers && m_jobs.size() + m_busy > m_workers.size()) {
            // With one worker still encoding, a new job gives 1 + 1 > 1 and starts a second; with
            // that worker idle, 1 + 0 > 1 fails and it takes the job itself.
            m_workers.emplace_back(&PngWriter::work, this);
        }
    }
    m_wake.notify_one();
    return true;
}

bool PngWriter::finish() {
    std::unique_lock<std::mutex> lock(m_mutex);
    // An empty queue is not enough, since a job already taken may still be encoding.
    m_idle.wait(lock, [this] { return m_jobs.empty() && m_busy == 0; });
    // Logged here, on the caller's thread, where the log's sink lives.
    for (const std::string& path : m_failed) logFailure(path);
    const bool ok = m_failed.empty();
    m_failed.clear();
    return ok;
}

void PngWriter::work() {
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
        // Stopping alone does not end a worker: it leaves only once the queue is empty, so jobs
        // still waiting are written.
        if (m_jobs.empty()) return;
        Job job = std::move(m_jobs.front());
        m_jobs.pop_front();
        ++m_busy;
        lock.unlock();
        m_taken.notify_all();
        const bool written = encode(job.file, job.width, job.height, job.pixels.data(),
                                    static_cast<std::size_t>(job.width) * 4);
        const bool ok = close(job.file, written);
        lock.lock();
        --m_busy;
        // Recorded under the same lock that lowers m_busy, so finish() cannot see an idle writer
        // before the path is listed.
        if (!ok) m_failed.push_back(job.path);
        if (m_jobs.empty() && m_busy == 0) m_idle.notify_all();
    }
}

// libpng reports errors by a long jump back here; nothing with a destructor
// lives in this function.
bool PngWriter::encode(std::FILE* file, int width, int height, const uint8_t* pixels, std::size_t pitch) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    // setjmp gives 0 at first; an error in a later libpng call comes back here with another value,
    // and both structs are freed.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_compression_level(png, 1);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // ARGB8888 words lie in memory as B G R A.
    png_set_bgr(png);
    for (int y = 0; y < height; ++y) png_write_row(png, pixels + static_cast<std::size_t>(y) * pitch);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace eng
