/*
 * Keeps an ordered list of unique delegates and calls them for the back key. Removal during a
 * delivery leaves null holes, which are erased when the outermost delivery ends. The list holds
 * plain pointers, so a delegate must be removed before it is destroyed.
 */
#include "engine/input/KeypadDispatcher.h"

#include <algorithm>

namespace eng {

void KeypadDispatcher::addDelegate(KeypadDelegate* delegate) {
    if (delegate && !hasDelegate(delegate)) m_delegates.push_back(delegate);
}

void KeypadDispatcher::removeDelegate(KeypadDelegate* delegate) {
    if (!delegate) return;
    // While the key is being delivered the list must keep its shape; the
    // hole is closed afterwards.
    std::replace(m_delegates.begin(), m_delegates.end(), delegate, static_cast<KeypadDelegate*>(nullptr));
    if (m_dispatching == 0) std::erase(m_delegates, nullptr);
}

void KeypadDispatcher::removeAllDelegates() {
    std::fill(m_delegates.begin(), m_delegates.end(), nullptr);
    if (m_dispatching == 0) m_delegates.clear();
}

bool KeypadDispatcher::hasDelegate(const KeypadDelegate* delegate) const {
    // Null is refused because holes in the list are null and would match.
    return delegate && std::find(m_delegates.begin(), m_delegates.end(), delegate) != m_delegates.end();
}

void KeypadDispatcher::dispatchBack() {
    // The count is fixed up front so that delegates appended by a callback are left out. Indexing
    // stays valid even if that append reallocates the vector.
    const std::size_t count = m_delegates.size();
    ++m_dispatching;
    for (std::size_t i = 0; i < count; ++i) {
        if (KeypadDelegate* delegate = m_delegates[i]) delegate->keyBackClicked();
    }
    --m_dispatching;
    if (m_dispatching == 0) std::erase(m_delegates, nullptr);
}

}  // namespace eng
