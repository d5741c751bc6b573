/*
 * Reads the manifest line by line into a map from picture name to size, which pictureSize then
 * looks up; a file without the exact header line is refused before any size is taken.
 */
#include "engine/resources/BuiltContent.h"

#include <optional>
#include <sstream>

#include "engine/resources/FileUtils.h"

namespace eng {

BuiltContent& BuiltContent::instance() {
    static BuiltContent content;
    return content;
}

bool BuiltContent::load(const std::string& folder, std::string& error) {
    clear();
    // An empty folder gives the bare file name, while "content" and "content/" both give
    // "content/content.manifest".
    const std::string path = folder.empty() || folder.back() == '/' ? folder + kFileName : folder + "/" + kFileName;
    const std::optional<std::string> bytes = FileUtils::readBytes(path);
    std::istringstream in(bytes.value_or(""));
    std::string line;
    if (!bytes || !std::getline(in, line)) {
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
        // A line that does not fit this pattern is skipped without an error; "picture a.png 64x32"
        // stores 64 by 32 under "a.png".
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
