#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Ref.h"

namespace eng {

// Runs an action again and again; it is never done. The time left over at
// the end of one run goes to the next.
class RepeatForever : public Action {
public:
    static RepeatForever* create(ActionInterval* action);

    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }

private:
    explicit RepeatForever(ActionInterval* action) : m_inner(action) {}

    Ref<ActionInterval> m_inner;
};

}  // namespace eng
