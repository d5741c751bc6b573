#pragma once

#include <map>
#include <string>

namespace eng {

// The speed of each play of an effect heard over and over (the gun, a
// zombie's death): its plays cycle through five speeds within its spread
// (a faster play is also higher), so that a burst of fire or a crowd
// falling is not one sample repeated, and the same calls give the same
// sound on every machine. An effect with no spread always plays as made.
class EffectPitch {
public:
    static constexpr int kSteps = 5;

    // `spread` 0.05: from 5 % slower to 5 % faster; 0 or less removes it.
    void setSpread(const std::string& path, double spread);
    // The speed of the effect's next play (1: as made), moving its cycle on.
    double nextSpeed(const std::string& path);

private:
    struct Cycle {
        double spread = 0;
        int next = 0;
    };
    std::map<std::string, Cycle> m_cycles;
};

}  // namespace eng
