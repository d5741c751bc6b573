#pragma once

#ifndef LASTWALL_NO_THREADS
#include <mutex>
#endif

namespace eng {

// What guards state that worker threads share with the main thread. A build
// for a platform without threads (LASTWALL_NO_THREADS, whose C++ library has
// no std::mutex) has nothing to guard against, and its mutex does nothing.
#ifdef LASTWALL_NO_THREADS
class Mutex {
public:
    void lock() {}
    void unlock() {}
};
#else
using Mutex = std::mutex;
#endif

// Holds a mutex for its own lifetime.
class MutexLock {
public:
    explicit MutexLock(Mutex& mutex) : m_mutex(mutex) { m_mutex.lock(); }
    ~MutexLock() { m_mutex.unlock(); }
    MutexLock(const MutexLock&) = delete;
    MutexLock& operator=(const MutexLock&) = delete;

private:
    Mutex& m_mutex;
};

}  // namespace eng
