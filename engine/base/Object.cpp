/*
 * Counts references and destroys the object when the last one is released.
 */
#include "engine/base/Object.h"

#include <cassert>

#include "engine/base/AutoreleasePool.h"

namespace eng {

void Object::retain() {
    assert(m_refCount > 0);
    ++m_refCount;
}

void Object::release() {
    assert(m_refCount > 0);
    if (--m_refCount == 0) {
        delete this;
    }
}

Object* Object::autorelease() {
    // The count stays unchanged now; each call queues one release for a later drain.
    AutoreleasePool::instance().add(this);
    return this;
}

}  // namespace eng
