/*
 * Loads picture sizes from the content manifest into a map, from which pictureSize answers by
 * name. load clears the map first and checks the opening line before reading entries, so a failed
 * load leaves no sizes behind.
 */
#include "engine/resources/BuiltContent.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace eng {

BuiltContent& BuiltContent::instance() {
    static BuiltContent content;
    return content;
}

bool BuiltContent::load(const std::string& folder, std::string& error) {
    clear();
    const std::string path = (std::filesystem::path(folder) / kFileName).string();
    std::ifstream in(path);
    std::string line;
    if (!in || !std::getline(in, line)) {
        error = "no " + std::string(kFileName);
        return false;
    }
    if (line != kHeader) {
        error = path + " is not the content generator's manifest";
        return false;
    }
    // Lines: picture <file> <W>x<H>.
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string kind;
        std::string file;
        int width = 0;
        int height = 0;
        char times = 0;
        // For "picture a.png 64x32" the first number stops at the x, giving 64, 'x' and 32. Lines
        // of another shape are skipped without an error, and a file listed twice keeps its last
        // size.
        if (words >> kind >> file >> width >> times >> height && kind == "picture" && times == 'x') {
            m_pictureSizes[file] = Size{static_cast<float>(width), static_cast<float>(height)};
        }
    }
    return true;
}

std::optional<Size> BuiltContent::pictureSize(const std::string& name) const {
    const auto found = m_pictureSizes.find(name);
    if (found == m_pictureSizes.end()) return std::nullopt;
    return found->second;
}

}  // namespace eng
