#pragma once

#include <functional>
#include <type_traits>
#include <utility>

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

// What make() needs of a class whose constructor or init() is not public:
// such a class names it a friend (friend class eng::MakeAccess).
class MakeAccess {
    template <class T, class... Args>
    friend T* make(Args&&... args);

    template <class T>
    static T* construct() {
        return new T();
    }

    // init(args...), unless the first argument is the initialiser itself.
    template <class T>
    static bool initialise(T& object) {
        return object.init();
    }

    template <class T, class First, class... Rest>
    static bool initialise(T& object, First&& first, Rest&&... rest) {
        if constexpr (std::is_invocable_r_v<bool, First, T&, Rest...>) {
            return std::invoke(std::forward<First>(first), object, std::forward<Rest>(rest)...);
        } else {
            return object.init(std::forward<First>(first), std::forward<Rest>(rest)...);
        }
    }
};

// The body of a create() function: a new T, initialised with init(args...),
// handed to the autorelease pool; or, when its initialisation fails, deleted
// and null. An initialiser of another name comes first, as a member function
// or as a callable taking the object: make<AlertLayer>(&AlertLayer::initWithDef, def).
template <class T, class... Args>
T* make(Args&&... args) {
    T* object = MakeAccess::construct<T>();
    if (!MakeAccess::initialise(*object, std::forward<Args>(args)...)) {
        delete object;
        return nullptr;
    }
    return autoreleased(object);
}

}  // namespace eng
