/*
 * Starts its actions together and gives each one the shared elapsed time as a fraction of its own
 * length. A track that ends early gets a final 1 and is stopped; its cleared flag then keeps
 * update() and stop() from touching it again.
 */
#include "engine/actions/Spawn.h"

#include <algorithm>

#include "engine/base/Timing.h"

namespace eng {

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    std::vector<Track> tracks;
    float duration = 0.0f;
    for (FiniteTimeAction* action : actions) {
        if (!action) continue;
        tracks.push_back({Ref<FiniteTimeAction>(action)});
        duration = std::max(duration, action->duration());
    }
    return autoreleased(new Spawn(std::move(tracks), duration));
}

Spawn::Spawn(std::vector<Track> tracks, float duration) : ActionInterval(duration), m_tracks(std::move(tracks)) {}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    for (Track& track : m_tracks) {
        track.action->startWithTarget(target);
        track.running = true;
    }
}

void Spawn::stop() {
    for (Track& track : m_tracks) {
        if (track.running) track.action->stop();
        track.running = false;
    }
    ActionInterval::stop();
}

void Spawn::update(float time) {
    const float now = time * duration();
    for (Track& track : m_tracks) {
        if (!track.running) continue;
        const float length = track.action->duration();
        // At 1 s into a 2 s spawn, a 1 s action ends while the 2 s one gets 0.5. A zero length
        // counts as ended, so it is never divided by.
        const bool ended = time >= 1.0f || now + kTimeEpsilon >= length;
        track.action->update(ended ? 1.0f : now / length);
        // Once stopped, the remaining tracks must not be updated.
        if (isStopped()) return;
        if (ended) {
            track.action->stop();
            track.running = false;
        }
    }
}

}  // namespace eng
