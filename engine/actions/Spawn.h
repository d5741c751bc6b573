#pragma once

#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Ref.h"

namespace eng {

// Runs actions side by side; it lasts as long as the longest of them.
// Null entries are skipped.
class Spawn : public ActionInterval {
public:
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    template <class... Actions>
    static Spawn* create(FiniteTimeAction* first, Actions*... rest) {
        return create(std::vector<FiniteTimeAction*>{first, rest...});
    }

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float time) override;

private:
    struct Track {
        Ref<FiniteTimeAction> action;
        bool running = false;
    };

    explicit Spawn(std::vector<Track> tracks, float duration);

    std::vector<Track> m_tracks;
};

}  // namespace eng
