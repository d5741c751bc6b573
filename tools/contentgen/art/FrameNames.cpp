#include "art/FrameNames.h"

namespace contentgen {

int frameNumber(const std::string& name) {
    const std::size_t end = name.find_last_of('.');
    const std::size_t start = name.find_last_of('_', end) + 1;
    return std::stoi(name.substr(start, end - start));
}

}  // namespace contentgen
