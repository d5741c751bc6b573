#pragma once

#include <cstdint>
#include <string>

namespace contentgen {

// Deterministic random numbers for the art and the sounds: the same seed
// (usually the name of what is drawn) always gives the same picture.
class Rng {
public:
    explicit Rng(std::uint64_t seed);
    explicit Rng(const std::string& seed);

    std::uint64_t next();
    // Uniform in [0, 1).
    double unit();
    // Uniform in [low, high).
    double range(double low, double high);
    // Uniform integer in [0, count).
    int below(int count);

private:
    std::uint64_t m_state;
};

// 64-bit FNV-1a, used for seeds and for the stamps of the incremental build.
std::uint64_t hashText(const std::string& text, std::uint64_t seed = 1469598103934665603ull);

}  // namespace contentgen
