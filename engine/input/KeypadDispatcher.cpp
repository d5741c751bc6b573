#include "engine/input/KeypadDispatcher.h"

#include <algorithm>

namespace eng {

void KeypadDispatcher::addDelegate(KeypadDelegate* delegate) {
    if (delegate && std::find(m_delegates.begin(), m_delegates.end(), delegate) == m_delegates.end()) {
        m_delegates.push_back(delegate);
    }
}

void KeypadDispatcher::removeDelegate(KeypadDelegate* delegate) {
    std::replace(m_delegates.begin(), m_delegates.end(), delegate, static_cast<KeypadDelegate*>(nullptr));
}

void KeypadDispatcher::dispatchBack() {
    // Delegates may add or remove delegates while handling the key.
    const std::size_t count = m_delegates.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (KeypadDelegate* delegate = m_delegates[i]) delegate->keyBackClicked();
    }
    std::erase(m_delegates, nullptr);
}

}  // namespace eng
