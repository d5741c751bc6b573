/*
 * Hands the current target to the stored function on update; an empty function is skipped.
 */
#include "engine/actions/CallFuncN.h"

namespace eng {

CallFuncN* CallFuncN::create(std::function<void(Node*)> function) {
    return autoreleased(new CallFuncN(std::move(function)));
}

void CallFuncN::update(float /*time*/) {
    if (m_function) m_function(m_target);
}

}  // namespace eng
