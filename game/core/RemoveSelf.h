#pragma once

#include "engine/actions/Action.h"

// Removes the node that runs it from its parent; the last step of the
// sequences of effects that go away by themselves.
class RemoveSelf : public eng::ActionInstant {
public:
    static RemoveSelf* create(bool cleanup);

    RemoveSelf* copy() const { return create(cleanup); }
    RemoveSelf* reverse() const { return create(cleanup); }
    void update(float time) override;

    // Whether the removal also stops the node's actions and timers.
    bool isCleanup() const { return cleanup; }

private:
    explicit RemoveSelf(bool cleanup) : cleanup(cleanup) {}

    bool cleanup;
};
