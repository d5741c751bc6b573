/*
 * Feeds jobs to the scheduler one step at a time: a post into an empty deque asks for a step, and
 * a step that leaves jobs waiting asks for another.
 */
#include "engine/platform/SingleThreadWorkQueue.h"

#include <utility>

#include "engine/platform/Director.h"

namespace eng {

SingleThreadWorkQueue::SingleThreadWorkQueue() : m_jobs(std::make_shared<Jobs>()) {}

void SingleThreadWorkQueue::post(std::function<void()> job) {
    m_jobs->push_back(std::move(job));
    if (m_jobs->size() == 1) runOneNextStep(m_jobs);
}

void SingleThreadWorkQueue::runOneNextStep(const std::shared_ptr<Jobs>& jobs) {
    Director::instance().scheduler().post([weak = std::weak_ptr<Jobs>(jobs)] {
        const std::shared_ptr<Jobs> alive = weak.lock();
        // Gone with its queue, or run already by waitUntilIdle or dropped.
        if (!alive || alive->empty()) return;
        std::function<void()> job = std::move(alive->front());
        alive->pop_front();
        // Checked before the job runs: if the last job posts a new one, post finds the deque empty
        // and asks itself, so asking afterwards would double the request.
        if (!alive->empty()) runOneNextStep(alive);
        job();
    });
}

void SingleThreadWorkQueue::waitUntilIdle() {
    while (!m_jobs->empty()) {
        std::function<void()> job = std::move(m_jobs->front());
        m_jobs->pop_front();
        job();
    }
}

void SingleThreadWorkQueue::dropPending() {
    m_jobs->clear();
}

}  // namespace eng
