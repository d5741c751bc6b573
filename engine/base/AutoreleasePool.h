#pragma once

#include <vector>

namespace eng {

class Object;

// Objects handed over with autorelease() are released once when the pool
// drains, which the director does after drawing each frame.
class AutoreleasePool {
public:
    static AutoreleasePool& instance();

    void add(Object* object);
    void drain();
    bool contains(const Object* object) const;
    std::size_t size() const { return m_objects.size(); }

private:
    std::vector<Object*> m_objects;
};

}  // namespace eng
