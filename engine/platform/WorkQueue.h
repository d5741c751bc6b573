#pragma once

#include <functional>

namespace eng {

// Work taken off the caller's hands, such as decoding pictures: worker
// threads where the platform has them, later steps of the main loop where
// it has none. Callers never see a job run inside post().
class WorkQueue {
public:
    // Forgets the jobs not started yet and waits for those running.
    virtual ~WorkQueue() = default;
    virtual void post(std::function<void()> job) = 0;
    // Returns once every job posted so far has finished.
    virtual void waitUntilIdle() = 0;
    // Forgets the jobs not started yet; waits for those running.
    virtual void dropPending() = 0;
};

}  // namespace eng
