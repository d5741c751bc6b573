/*
 * Runs the stored function when the action updates; an empty function is skipped.
 */
#include "engine/actions/CallFunc.h"

namespace eng {

CallFunc* CallFunc::create(std::function<void()> function) {
    return autoreleased(new CallFunc(std::move(function)));
}

void CallFunc::update(float /*time*/) {
    if (m_function) m_function();
}

}  // namespace eng
