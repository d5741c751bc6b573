#pragma once

#include <deque>
#include <memory>

#include "engine/platform/WorkQueue.h"

namespace eng {

// The work queue of a platform without threads: each job runs on the main
// thread during a later scheduler step, one job a step, so that a loading
// screen goes on drawing between pictures.
class SingleThreadWorkQueue : public WorkQueue {
public:
    SingleThreadWorkQueue();
    void post(std::function<void()> job) override;
    // Runs every job still waiting, now.
    void waitUntilIdle() override;
    void dropPending() override;

private:
    using Jobs = std::deque<std::function<void()>>;
    // Asks the scheduler's next step to run the first job, and to ask again
    // while more wait.
    static void runOneNextStep(const std::shared_ptr<Jobs>& jobs);

    // Shared with the step already asked for, which finds it gone when the
    // queue died before it.
    std::shared_ptr<Jobs> m_jobs;
};

}  // namespace eng
