#pragma once

#include <cstddef>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Ref.h"

namespace eng {

// Runs actions one after the other. It lasts as long as their durations
// added up: the time left over when one ends goes to the next, so two 0.5 s
// moves end at 1.0 s. Null entries are skipped.
class Sequence : public ActionInterval {
public:
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    template <class... Actions>
    static Sequence* create(FiniteTimeAction* first, Actions*... rest) {
        return create(std::vector<FiniteTimeAction*>{first, rest...});
    }

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float time) override;

private:
    struct Step {
        Ref<FiniteTimeAction> action;
        float start;  // seconds into the sequence
    };

    explicit Sequence(std::vector<Step> steps, float duration);

    std::vector<Step> m_steps;
    std::size_t m_current = 0;
    bool m_currentStarted = false;
};

}  // namespace eng
