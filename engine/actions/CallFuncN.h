#pragma once

#include <functional>

#include "engine/actions/Action.h"

namespace eng {

// Calls a function once with the node running the action, e.g. to remove
// that node when a sequence ends.
class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(std::function<void(Node*)> function);

    void update(float time) override;

private:
    explicit CallFuncN(std::function<void(Node*)> function) : m_function(std::move(function)) {}

    std::function<void(Node*)> m_function;
};

}  // namespace eng
