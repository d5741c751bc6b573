#include "engine/backends/native/ThreadWorkQueue.h"

#include <SDL.h>

#include <algorithm>

namespace eng {

ThreadWorkQueue::ThreadWorkQueue(unsigned maxWorkers) : m_maxWorkers(std::max(1u, maxWorkers)) {}

ThreadWorkQueue::~ThreadWorkQueue() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
        m_jobs.clear();
    }
    m_wake.notify_all();
    for (std::thread& worker : m_workers) worker.join();
}

void ThreadWorkQueue::post(std::function<void()> job) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_workers.empty()) {
            const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1u, m_maxWorkers);
            for (unsigned i = 0; i < count; ++i) m_workers.emplace_back(&ThreadWorkQueue::work, this);
        }
        m_jobs.push_back(std::move(job));
    }
    m_wake.notify_one();
}

void ThreadWorkQueue::waitUntilIdle() {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_idle.wait(lock, [this] { return m_jobs.empty() && m_busy == 0; });
}

void ThreadWorkQueue::dropPending() {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_jobs.clear();
    m_idle.wait(lock, [this] { return m_busy == 0; });
}

void ThreadWorkQueue::work() {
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
        std::function<void()> job = std::move(m_jobs.front());
        m_jobs.pop_front();
        ++m_busy;
        lock.unlock();
        // The whole job, including whatever it tells others at its end, runs
        // before this worker counts as idle.
        job();
        lock.lock();
        --m_busy;
        if (m_jobs.empty() && m_busy == 0) m_idle.notify_all();
    }
}

}  // namespace eng
