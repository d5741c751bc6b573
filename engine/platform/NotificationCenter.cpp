/*
 * Holds observers as shared entries in the order they were added and calls those whose name
 * matches a post. Each entry carries a removed flag that can outlast its place in the list, which
 * is how a post already under way learns of a removal.
 */
#include "engine/platform/NotificationCenter.h"

#include <algorithm>

#include "engine/base/Object.h"
#include "engine/base/Ref.h"

namespace eng {

NotificationCenter& NotificationCenter::instance() {
    static NotificationCenter center;
    return center;
}

void NotificationCenter::addObserver(const void* target, const std::string& name, Handler handler) {
    // The new entry goes to the end of the list, so a replaced handler loses its place in the
    // calling order.
    removeObserver(target, name);
    m_observers.push_back(std::make_shared<Observer>(Observer{target, name, std::move(handler)}));
}

void NotificationCenter::removeObserver(const void* target, const std::string& name) {
    auto it = find(target, name);
    if (it != m_observers.end()) markAndErase(it, std::next(it));
}

void NotificationCenter::removeAllObservers(const void* target) {
    // Stable, so the remaining observers keep their calling order.
    auto first = std::stable_partition(m_observers.begin(), m_observers.end(),
                                       [target](const auto& o) { return o->target != target; });
    markAndErase(first, m_observers.end());
}

bool NotificationCenter::hasObserver(const void* target, const std::string& name) const {
    return std::any_of(m_observers.begin(), m_observers.end(), [&](const auto& o) {
        return o->target == target && o->name == name;
    });
}

void NotificationCenter::post(const std::string& name, Object* argument) {
    const Ref<Object> keepAlive(argument);
    // A snapshot: the list may change while handlers run.
    const Observers snapshot = m_observers;
    for (const auto& observer : snapshot) {
        // The snapshot shares ownership of the entries, so a handler that removes its own observer
        // is not destroyed while it runs.
        if (!observer->removed && observer->name == name) observer->handler(argument);
    }
}

NotificationCenter::Observers::iterator NotificationCenter::find(const void* target, const std::string& name) {
    return std::find_if(m_observers.begin(), m_observers.end(), [&](const auto& o) {
        return o->target == target && o->name == name;
    });
}

void NotificationCenter::markAndErase(Observers::iterator first, Observers::iterator last) {
    for (auto it = first; it != last; ++it) (*it)->removed = true;
    m_observers.erase(first, last);
}

}  // namespace eng
