#pragma once

#include <functional>

#include "engine/actions/Action.h"

namespace eng {

// Calls a function once. The call may stop this action, every action of the
// target, or remove the target: the target stays valid until it returns.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> function);

    void update(float time) override;

private:
    explicit CallFunc(std::function<void()> function) : m_function(std::move(function)) {}

    std::function<void()> m_function;
};

}  // namespace eng
