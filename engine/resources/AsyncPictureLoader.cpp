#include "engine/resources/AsyncPictureLoader.h"

#include <SDL.h>

#include <algorithm>

#include "engine/platform/Platform.h"
#include "engine/resources/PictureDecoder.h"

namespace eng {

namespace {

constexpr unsigned kMaxWorkers = 4;

}  // namespace

AsyncPictureLoader::AsyncPictureLoader(std::function<void()> onFinished) : m_onFinished(std::move(onFinished)) {}

AsyncPictureLoader::~AsyncPictureLoader() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
        m_jobs.clear();
    }
    m_wake.notify_all();
    for (std::thread& worker : m_workers) worker.join();
}

void AsyncPictureLoader::load(const std::string& path) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_workers.empty()) startWorkers();
        m_jobs.push_back(path);
    }
    m_wake.notify_one();
}

void AsyncPictureLoader::startWorkers() {
    // The codec is made here, on the main thread, before two threads race
    // to make it.
    Platform::services();
    const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1u, kMaxWorkers);
    for (unsigned i = 0; i < count; ++i) m_workers.emplace_back(&AsyncPictureLoader::work, this);
}

bool AsyncPictureLoader::takeFinished(Finished& out) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_finished.empty()) return false;
    out = std::move(m_finished.front());
    m_finished.pop_front();
    return true;
}

void AsyncPictureLoader::waitUntilIdle() {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_idle.wait(lock, [this] { return m_jobs.empty() && m_busy == 0; });
}

void AsyncPictureLoader::cancelAll() {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_jobs.clear();
    m_idle.wait(lock, [this] { return m_busy == 0; });
    m_finished.clear();
}

void AsyncPictureLoader::work() {
    std::unique_lock<std::mutex> lock(m_mutex);
    while (true) {
        m_wake.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
        if (m_stopping) {
            // SDL keeps a thread's last error (set by the codecs on a damaged
            // picture) until that thread says it is done; a thread SDL did not
            // start must say so itself.
            SDL_TLSCleanup();
            return;
        }
        std::string path = std::move(m_jobs.front());
        m_jobs.pop_front();
        ++m_busy;
        lock.unlock();
        std::string error;
        Image image = PictureDecoder::decodeFile(path, &error);
        lock.lock();
        m_finished.push_back({std::move(path), std::move(image), std::move(error)});
        // Told before this worker counts as idle, so that whoever waited for
        // idleness finds every notice already given.
        lock.unlock();
        m_onFinished();
        lock.lock();
        --m_busy;
        if (m_jobs.empty() && m_busy == 0) m_idle.notify_all();
    }
}

}  // namespace eng
