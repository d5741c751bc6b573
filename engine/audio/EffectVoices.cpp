/*
 * Keeps voice limits per path and works out which sounding instances must give way to a new one.
 */
#include "engine/audio/EffectVoices.h"

#include <limits>

namespace eng {

void EffectVoices::setLimit(const std::string& path, int voices) {
    if (voices < 1) m_limits.erase(path);
    else m_limits[path] = voices;
}

int EffectVoices::limit(const std::string& path) const {
    const auto it = m_limits.find(path);
    return it == m_limits.end() ? std::numeric_limits<int>::max() : it->second;
}

std::vector<unsigned> EffectVoices::toStop(const std::string& path, const std::vector<unsigned>& sounding) const {
    // One place is left for the new instance: limit 3 with {4, 7, 9} sounding keeps 2 and returns
    // {4}.
    const std::size_t keep = static_cast<std::size_t>(limit(path) - 1);
    if (sounding.size() <= keep) return {};
    return {sounding.begin(), sounding.end() - static_cast<std::ptrdiff_t>(keep)};
}

}  // namespace eng
