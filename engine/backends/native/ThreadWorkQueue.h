#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/platform/WorkQueue.h"

namespace eng {

// Jobs run on a few worker threads, started with the first job.
class ThreadWorkQueue : public WorkQueue {
public:
    // At most `maxWorkers` threads, and no more than the machine has cores.
    explicit ThreadWorkQueue(unsigned maxWorkers);
    ~ThreadWorkQueue() override;
    ThreadWorkQueue(const ThreadWorkQueue&) = delete;
    ThreadWorkQueue& operator=(const ThreadWorkQueue&) = delete;

    void post(std::function<void()> job) override;
    void waitUntilIdle() override;
    void dropPending() override;

private:
    void work();

    unsigned m_maxWorkers;
    std::vector<std::thread> m_workers;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<std::function<void()>> m_jobs;
    int m_busy = 0;
    bool m_stopping = false;
};

}  // namespace eng
