/*
 * Keeps an object alive by holding one reference for each non-null Ref. Copies add a reference,
 * while moves pass the existing one on and leave the source null.
 */
#pragma once

#include <utility>

namespace eng {

// Owning pointer to a reference-counted object: retains on acquire, releases
// on reset or destruction.
template <class T>
class Ref {
public:
    Ref() = default;
    // Adds to the creator's reference rather than taking it over: a new object goes from 1 to 2.
    Ref(T* object) : m_object(object) { if (m_object) m_object->retain(); }
    Ref(const Ref& other) : Ref(other.m_object) {}
    Ref(Ref&& other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}
    ~Ref() { reset(); }

    Ref& operator=(const Ref& other) {
        Ref copy(other);
        std::swap(m_object, copy.m_object);
        return *this;
    }
    Ref& operator=(Ref&& other) noexcept {
        if (this != &other) {
            reset();
            m_object = std::exchange(other.m_object, nullptr);
        }
        return *this;
    }

    void reset(T* object = nullptr) {
        // Retaining first keeps the object alive when it is reset to itself on its last reference:
        // 1, 2, then 1 again.
        if (object) object->retain();
        T* old = std::exchange(m_object, object);
        if (old) old->release();
    }

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    explicit operator bool() const { return m_object != nullptr; }

private:
    T* m_object = nullptr;
};

}  // namespace eng
