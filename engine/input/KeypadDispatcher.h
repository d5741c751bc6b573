#pragma once

#include <vector>

#include "engine/input/Touch.h"

namespace eng {

// Delivers the back key to every delegate that asked for it, in the order
// they asked. Delegates added while the key is being delivered wait for the
// next key; delegates removed meanwhile are skipped.
class KeypadDispatcher {
public:
    void addDelegate(KeypadDelegate* delegate);
    void removeDelegate(KeypadDelegate* delegate);
    void removeAllDelegates();
    bool hasDelegate(const KeypadDelegate* delegate) const;
    void dispatchBack();

private:
    std::vector<KeypadDelegate*> m_delegates;  // null: removed during delivery
    int m_dispatching = 0;
};

}  // namespace eng
