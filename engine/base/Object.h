#pragma once

namespace eng {

// Intrusive reference counting. A new object starts with one reference owned
// by its creator; `create()` functions hand that reference to the current
// autorelease pool, which drops it at the end of the frame unless someone
// retained the object meanwhile.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    void retain();
    void release();
    Object* autorelease();

    int retainCount() const { return m_refCount; }

protected:
    Object() = default;

private:
    int m_refCount = 1;
};

// Hands a freshly made object to the autorelease pool; for create() functions.
template <class T>
T* autoreleased(T* object) {
    object->autorelease();
    return object;
}

}  // namespace eng
