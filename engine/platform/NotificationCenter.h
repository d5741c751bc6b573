#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class Object;

// Broadcasts named notifications to observers. An observer is keyed by its
// target and the notification name; a target may be any object (a node, a
// plain manager). Observers may add or remove observers, themselves
// included, while a notification is being posted: one removed during a post
// is not called any more, one added during a post hears only later posts.
class NotificationCenter {
public:
    using Handler = std::function<void(Object* argument)>;

    static NotificationCenter& instance();

    // Adding an existing (target, name) pair replaces its handler.
    void addObserver(const void* target, const std::string& name, Handler handler);
    void removeObserver(const void* target, const std::string& name);
    void removeAllObservers(const void* target);
    bool hasObserver(const void* target, const std::string& name) const;
    std::size_t observerCount() const { return m_observers.size(); }

    // Calls the observers of `name` in the order they were added. The
    // argument is kept alive for the duration of the post.
    void post(const std::string& name, Object* argument = nullptr);

private:
    struct Observer {
        const void* target;
        std::string name;
        Handler handler;
        bool removed = false;
    };
    using Observers = std::vector<std::shared_ptr<Observer>>;

    Observers::iterator find(const void* target, const std::string& name);
    void markAndErase(Observers::iterator first, Observers::iterator last);

    Observers m_observers;
};

}  // namespace eng
