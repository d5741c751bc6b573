/*
 * Compares the resource names and text keys used by the game with the content manifest, the built
 * files and the text file. The names come from Res and are sorted by isFrameName into files and
 * frames inside sheets, and concreteNames turns a numbered format into names that can be looked
 * up. Each test collects what it misses and reports the whole list at the end, so one run shows
 * all the gaps. The tests on built content need the content target to be built first.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/core/Res.h"
#include "engine/resources/PlistReader.h"

namespace {

// What content/manifest.txt lists: files (pictures, sheet descriptions and
// atlases, sounds, music, data) and frame names inside sheets.
struct Manifest {
    std::set<std::string> files;
    std::set<std::string> frames;
    std::vector<std::string> malformed;
};

// Reads one entry per line: a kind followed by up to two fields split at white space, so a name
// cannot contain a space. A sheet adds two files, and a frame adds only its second field. A file
// that cannot be opened yields an empty manifest, which is why the caller checks that it exists.
Manifest readManifest(const std::string& path) {
    Manifest manifest;
    std::ifstream in(path);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Counted before comments and blank lines are skipped, so the number reported for a
        // malformed line matches the one in an editor.
        ++number;
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string kind, first, second;
        fields >> kind >> first >> second;
        if (kind == "picture" || kind == "sound" || kind == "music" || kind == "data") {
            manifest.files.insert(first);
        } else if (kind == "sheet") {
            manifest.files.insert(first);
            manifest.files.insert(second);
        } else if (kind == "frame") {
            manifest.frames.insert(second);
        } else {
            manifest.malformed.push_back(std::to_string(number) + ": " + line);
        }
    }
    return manifest;
}

// A name without a slash is taken as a frame. The configuration and the text file also have no
// slash, as they lie at the content root, so they are excluded by name; another file placed there
// would need the same.
bool isFrameName(const std::string& name) { return name.find('/') == std::string::npos && name != Res::s_cfg &&
                                                   name != Res::str::s_file; }

// A format counts as listed when its first frame (numbered 0 or 1) is.
std::vector<std::string> concreteNames(const std::string& name) {
    // A plain name stands for itself. A format must hold a single integer conversion: "x%02d.png"
    // would give "x00.png" and "x01.png", and finding either one is enough for the callers.
    if (name.find('%') == std::string::npos) return {name};
    std::vector<std::string> names;
    for (int first : {0, 1}) {
        char buffer[256];
        std::snprintf(buffer, sizeof buffer, name.c_str(), first);
        names.emplace_back(buffer);
    }
    return names;
}

std::string joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += "\n  " + name;
    return text;
}

TEST(ResManifestTest, EveryResourceNameIsListedInTheManifest) {
    const std::string path = std::string(LASTWALL_SOURCE_DIR) + "/content/manifest.txt";
    ASSERT_TRUE(std::filesystem::exists(path)) << path;
    const Manifest manifest = readManifest(path);
    EXPECT_TRUE(manifest.malformed.empty()) << "unreadable manifest lines:" << joined(manifest.malformed);

    std::vector<std::string> missing;
    for (const std::string name : Res::allNames()) {
        // The two sets are kept apart, so a frame that is listed only as a file, or the reverse,
        // still counts as missing.
        const std::set<std::string>& listed = isFrameName(name) ? manifest.frames : manifest.files;
        bool found = false;
        for (const std::string& concrete : concreteNames(name)) found = found || listed.count(concrete) > 0;
        if (!found) missing.push_back(name);
    }
    EXPECT_TRUE(missing.empty()) << missing.size() << " names missing from content/manifest.txt:" << joined(missing);
}

TEST(ResManifestTest, EveryResourceFileExistsInTheBuiltContent) {
    const std::filesystem::path content = LASTWALL_CONTENT_DIR;
    ASSERT_TRUE(std::filesystem::is_directory(content)) << content << " (build the content target)";
    std::vector<std::string> missing;
    for (const std::string name : Res::allNames()) {
        // Frames are regions inside a sheet and have no file of their own to look for.
        if (isFrameName(name)) continue;
        bool found = false;
        for (const std::string& concrete : concreteNames(name)) found = found || std::filesystem::exists(content / concrete);
        if (!found) missing.push_back(name);
    }
    EXPECT_TRUE(missing.empty()) << missing.size() << " files missing from " << content << ":" << joined(missing);
}

// A key missing from the texts would show the key itself on screen.
TEST(ResManifestTest, EveryTextKeyHasATextInTheBuiltContent) {
    // Binary mode hands the bytes to the parser unchanged, without any conversion of line ends.
    std::ifstream in(std::filesystem::path(LASTWALL_CONTENT_DIR) / Res::str::s_file, std::ios::binary);
    ASSERT_TRUE(in) << "no " << Res::str::s_file << " in " << LASTWALL_CONTENT_DIR;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const std::string text = bytes.str();
    std::string error;
    const eng::PlistValue texts = eng::PlistReader::parse(text.data(), text.size(), &error);
    // The root has to be a dictionary before keys can be looked up; otherwise the parser's message
    // is printed.
    ASSERT_EQ(texts.type(), eng::PlistValue::Type::Dict) << error;
    std::vector<std::string> missing;
    for (const std::string key : Res::str::allKeys()) {
        const eng::PlistValue& value = texts[key];
        // An entry of another type or an empty string counts as missing too, since neither gives
        // the player a text to read.
        if (value.type() != eng::PlistValue::Type::String || value.asString().empty()) missing.push_back(key);
    }
    EXPECT_TRUE(missing.empty()) << missing.size() << " keys without a text:" << joined(missing);
}

}  // namespace
