#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Ref.h"

namespace eng {

// Runs an action over the same duration with its time reshaped by ease().
class ActionEase : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float time) override;

protected:
    explicit ActionEase(ActionInterval* action);
    virtual float ease(float time) const = 0;

private:
    Ref<ActionInterval> m_inner;
};

}  // namespace eng
