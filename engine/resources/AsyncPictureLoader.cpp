/*
 * Each load posts a job that decodes on the work queue, appends the result to a list under the
 * mutex and then signals; the main thread drains that list through takeFinished.
 */
#include "engine/resources/AsyncPictureLoader.h"

#include "engine/platform/Platform.h"
#include "engine/resources/PictureDecoder.h"

namespace eng {

AsyncPictureLoader::AsyncPictureLoader(std::function<void()> onFinished) : m_onFinished(std::move(onFinished)) {}

AsyncPictureLoader::~AsyncPictureLoader() = default;

void AsyncPictureLoader::load(const std::string& path) {
    // Made here, on the main thread, before any worker uses the codec.
    if (!m_work) m_work = Platform::services().makeWorkQueue(kMaxWorkers);
    m_work->post([this, path] {
        std::string error;
        Image image = PictureDecoder::decodeFile(path, &error);
        {
            MutexLock lock(m_mutex);
            m_finished.push_back({path, std::move(image), std::move(error)});
        }
        // Called after the lock is released, so a callback that itself calls takeFinished does not
        // lock the mutex twice.
        m_onFinished();
    });
}

bool AsyncPictureLoader::takeFinished(Finished& out) {
    MutexLock lock(m_mutex);
    if (m_finished.empty()) return false;
    out = std::move(m_finished.front());
    m_finished.pop_front();
    return true;
}

void AsyncPictureLoader::waitUntilIdle() {
    if (m_work) m_work->waitUntilIdle();
}

void AsyncPictureLoader::cancelAll() {
    // The queue goes first, so that no job can append a result after the list is cleared.
    m_work.reset();
    MutexLock lock(m_mutex);
    m_finished.clear();
}

}  // namespace eng
