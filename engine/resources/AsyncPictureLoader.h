#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "engine/base/Image.h"
#include "engine/platform/Mutex.h"
#include "engine/platform/WorkQueue.h"

namespace eng {

// Decodes pictures on the platform's work queue (worker threads, or later
// main-loop steps where there are none). Each finished picture is kept
// until the main thread takes it; `onFinished` runs where the picture was
// decoded, once per picture, right after it became available, to tell the
// main thread.
class AsyncPictureLoader {
public:
    struct Finished {
        std::string path;
        Image image;        // empty when the picture could not be loaded
        std::string error;  // then why
    };

    explicit AsyncPictureLoader(std::function<void()> onFinished);
    // Drops the queued pictures and waits for those being decoded.
    ~AsyncPictureLoader();
    AsyncPictureLoader(const AsyncPictureLoader&) = delete;
    AsyncPictureLoader& operator=(const AsyncPictureLoader&) = delete;

    void load(const std::string& path);
    // The oldest finished picture. Main thread.
    bool takeFinished(Finished& out);
    // Returns once every queued picture has finished.
    void waitUntilIdle();
    // Drops the queued pictures, waits for those being decoded and frees
    // every finished one not yet taken. The next load starts a work queue of
    // the services installed then. Main thread.
    void cancelAll();

private:
    static constexpr unsigned kMaxWorkers = 4;

    std::function<void()> m_onFinished;
    Mutex m_mutex;
    std::deque<Finished> m_finished;
    // Last, so that it is gone, and its jobs with it, before what they use.
    std::unique_ptr<WorkQueue> m_work;
};

}  // namespace eng
