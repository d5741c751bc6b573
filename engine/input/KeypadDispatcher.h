#pragma once

#include <vector>

#include "engine/input/Touch.h"

namespace eng {

// Delivers the back key to every delegate that asked for it.
class KeypadDispatcher {
public:
    void addDelegate(KeypadDelegate* delegate);
    void removeDelegate(KeypadDelegate* delegate);
    void dispatchBack();

private:
    std::vector<KeypadDelegate*> m_delegates;
};

}  // namespace eng
