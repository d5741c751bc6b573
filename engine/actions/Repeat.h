#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Ref.h"

namespace eng {

// Runs an action `times` times in a row, restarting it from the target's
// state at the end of each run.
class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float time) override;

private:
    Repeat(FiniteTimeAction* action, unsigned times);

    Ref<FiniteTimeAction> m_inner;
    unsigned m_times;
    unsigned m_runsDone = 0;
};

}  // namespace eng
