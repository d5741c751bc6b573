#pragma once

#include <map>
#include <string>
#include <vector>

namespace eng {

// How many instances of one effect may sound at once. When one more would
// go over its limit, the oldest instances make room (a voice is stolen, as
// game sound engines do): the newest shot or coin is the one the player
// must hear, and the oldest is the quietest, deep in its tail. An effect
// with no limit set may fill every channel.
class EffectVoices {
public:
    // `voices` below 1 removes the limit.
    void setLimit(const std::string& path, int voices);
    int limit(const std::string& path) const;

    // The instances to stop before another of `path` starts, given those of
    // it still sounding, oldest first.
    std::vector<unsigned> toStop(const std::string& path, const std::vector<unsigned>& sounding) const;

private:
    std::map<std::string, int> m_limits;
};

}  // namespace eng
