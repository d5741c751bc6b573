/*
 * Turns digits inside picture names into checked integers: the frame lookup only finds where the
 * number starts and leaves parsing and range check to the general reader.
 */
#include "tools/contentgen/art/FrameNames.h"

#include <cctype>
#include <stdexcept>

namespace contentgen {

int numberIn(const std::string& name, std::size_t from, int low, int high) {
    std::size_t end = from;
    while (end < name.size() && std::isdigit(static_cast<unsigned char>(name[end]))) ++end;
    // Six digits at most keep std::stoi from overflowing; a `from` at or past the end also stops
    // here, before substr.
    if (end == from || end - from > 6) throw std::invalid_argument(name + ": expected a number at position " + std::to_string(from));
    const int value = std::stoi(name.substr(from, end - from));
    if (value < low || value > high) {
        throw std::invalid_argument(name + ": number " + std::to_string(value) + " outside " + std::to_string(low) +
                                    ".." + std::to_string(high));
    }
    return value;
}

int frameNumber(const std::string& name) {
    const std::size_t end = name.find_last_of('.');
    // Searches back from the dot: in "gun_ak_3.png" the dot is at 8 and the underscore at 6, so
    // reading starts at 7.
    const std::size_t start = name.find_last_of('_', end);
    // Must precede the addition below: npos + 1 wraps to 0, and "12.png" would pass as frame 12.
    if (end == std::string::npos || start == std::string::npos) throw std::invalid_argument(name + ": not an animation frame");
    return numberIn(name, start + 1, 0, 99);
}

}  // namespace contentgen
