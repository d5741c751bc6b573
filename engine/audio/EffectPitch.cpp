#include "engine/audio/EffectPitch.h"

namespace eng {

namespace {

// As made first, then either side, so that neighbouring plays differ most.
constexpr double kStepOffsets[EffectPitch::kSteps] = {0.0, 1.0, -0.5, 0.5, -1.0};

}  // namespace

void EffectPitch::setSpread(const std::string& path, double spread) {
    if (spread <= 0) m_cycles.erase(path);
    else m_cycles[path] = Cycle{spread, 0};
}

double EffectPitch::nextSpeed(const std::string& path) {
    const auto it = m_cycles.find(path);
    if (it == m_cycles.end()) return 1.0;
    Cycle& cycle = it->second;
    const double speed = 1.0 + cycle.spread * kStepOffsets[cycle.next];
    cycle.next = (cycle.next + 1) % kSteps;
    return speed;
}

}  // namespace eng
