#include "engine/base/AutoreleasePool.h"

#include <algorithm>

#include "engine/base/Object.h"

namespace eng {

AutoreleasePool& AutoreleasePool::instance() {
    static AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::add(Object* object) {
    m_objects.push_back(object);
}

void AutoreleasePool::drain() {
    // Releasing may destroy objects whose destructors autorelease more; those
    // stay for the next drain.
    std::vector<Object*> objects;
    objects.swap(m_objects);
    for (Object* object : objects) {
        object->release();
    }
}

bool AutoreleasePool::contains(const Object* object) const {
    return std::find(m_objects.begin(), m_objects.end(), object) != m_objects.end();
}

}  // namespace eng
