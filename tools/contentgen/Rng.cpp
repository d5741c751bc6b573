/*
 * Produces a repeatable stream of pseudo-random numbers from a number or a hashed text. Each draw
 * goes through next(), which advances the state; unit() keeps its top 53 bits, as many as a double
 * holds exactly, and range() and below() scale that.
 */
#include "tools/contentgen/Rng.h"

namespace contentgen {

std::uint64_t hashText(const std::string& text, std::uint64_t seed) {
    std::uint64_t hash = seed;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

// A zero state would stay zero forever, so a zero seed is replaced.
Rng::Rng(std::uint64_t seed) : m_state(seed ? seed : 0x9e3779b97f4a7c15ull) {}

Rng::Rng(const std::string& seed) : Rng(hashText(seed)) {}

std::uint64_t Rng::next() {
    // xorshift64*: small, fast and the same on every machine.
    m_state ^= m_state >> 12;
    m_state ^= m_state << 25;
    m_state ^= m_state >> 27;
    return m_state * 2685821657736338717ull;
}

double Rng::unit() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }

double Rng::range(double low, double high) { return low + (high - low) * unit(); }

// unit() stays below 1, so below(6) gives 0 to 5. A count of zero or less draws nothing.
int Rng::below(int count) { return count <= 0 ? 0 : static_cast<int>(unit() * count); }

}  // namespace contentgen
