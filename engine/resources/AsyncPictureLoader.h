#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Image.h"

namespace eng {

// Decodes pictures on a few worker threads. Each finished picture is kept
// until the main thread takes it; `onFinished` runs on the worker once per
// picture, right after it became available, to tell the main thread.
class AsyncPictureLoader {
public:
    struct Finished {
        std::string path;
        Image image;        // empty when the picture could not be loaded
        std::string error;  // then why
    };

    explicit AsyncPictureLoader(std::function<void()> onFinished);
    // Stops the workers (queued pictures are dropped) and frees what was
    // never taken.
    ~AsyncPictureLoader();
    AsyncPictureLoader(const AsyncPictureLoader&) = delete;
    AsyncPictureLoader& operator=(const AsyncPictureLoader&) = delete;

    void load(const std::string& path);
    // The oldest finished picture. Main thread.
    bool takeFinished(Finished& out);
    // Blocks until every queued picture has finished.
    void waitUntilIdle();
    // Drops the queued pictures, waits for those being decoded and frees
    // every finished one not yet taken. Main thread.
    void cancelAll();

private:
    void startWorkers();
    void work();

    std::function<void()> m_onFinished;
    std::vector<std::thread> m_workers;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<std::string> m_jobs;  // paths
    std::deque<Finished> m_finished;
    int m_busy = 0;
    bool m_stopping = false;
};

}  // namespace eng
