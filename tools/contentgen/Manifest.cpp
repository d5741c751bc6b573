/*
 * Turns a line-based text into lists of pictures, sheets, audio and data files, and can narrow
 * those lists by a glob. readFile loads the text and hands it to parse, which splits each line
 * into words and picks a branch by the first one. The first bad line ends the parse with a message
 * and no manifest. A sheet line has to come before its frame lines, and restrictTo works on a
 * manifest that is already parsed.
 */
#include "tools/contentgen/Manifest.h"

#include <fnmatch.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace contentgen {

namespace {

// Reads a size such as 64x48. The last read has to fail, so trailing characters as in 64x48x2 are
// refused, and so are sides outside 1 to 4096.
bool parseSize(const std::string& text, int& width, int& height) {
    char x = 0;
    std::istringstream in(text);
    std::string rest;
    if (!(in >> width >> x >> height) || x != 'x' || (in >> rest)) return false;
    return width > 0 && height > 0 && width <= 4096 && height <= 4096;
}

// "-14dB": a loudness below full scale.
bool parseLoudness(const std::string& text, double& db) {
    // The unit takes whatever follows the number, so -14dBx fails. Both bounds are excluded: 0dB
    // and -60dB are refused, -59.5dB passes.
    std::istringstream in(text);
    std::string unit;
    if (!(in >> db >> unit) || unit != "dB") return false;
    return db < 0 && db > -60;
}

bool matches(const std::string& glob, const std::string& name) {
    return fnmatch(glob.c_str(), name.c_str(), 0) == 0;
}

}  // namespace

std::optional<Manifest> Manifest::parse(const std::string& text, std::string& error) {
    Manifest manifest;
    // Holds positions in m_sheets rather than pointers, because the vector may move its elements
    // as it grows.
    std::map<std::string, std::size_t> sheetByPlist;
    // One set for the file names of pictures, atlases, audio and data, so a file cannot appear
    // under two kinds. Frames go in with a prefix and may therefore share a name with a file.
    std::set<std::string> names;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    auto fail = [&](const std::string& why) {
        error = "manifest line " + std::to_string(number) + ": " + why + ": " + line;
        return std::nullopt;
    };
    while (std::getline(lines, line)) {
        // Blank and comment lines count too, so the number in a message matches the line in an
        // editor.
        ++number;
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string word; words >> word;) w.push_back(word);
        if (w.empty() || w[0][0] == '#') continue;
        const std::string& kind = w[0];
        if (kind == "picture") {
            PictureEntry picture;
            if (w.size() != 3 || !parseSize(w[2], picture.width, picture.height))
                return fail("expected 'picture <file> <W>x<H>'");
            picture.file = w[1];
            if (!names.insert(picture.file).second) return fail("file listed twice");
            manifest.m_pictures.push_back(picture);
        } else if (kind == "sheet") {
            if (w.size() != 3) return fail("expected 'sheet <plist> <png>'");
            if (sheetByPlist.count(w[1]) || !names.insert(w[2]).second) return fail("sheet listed twice");
            sheetByPlist[w[1]] = manifest.m_sheets.size();
            manifest.m_sheets.push_back(SheetEntry{w[1], w[2], {}});
        } else if (kind == "frame") {
            FrameEntry frame;
            // A fifth word is accepted only when it is exactly edge; anything else there is an
            // error.
            const bool marked = w.size() == 5 && w[4] == "edge";
            if ((w.size() != 4 && !marked) || !parseSize(w[3], frame.width, frame.height))
                return fail("expected 'frame <plist> <name> <W>x<H> [edge]'");
            frame.touchesEdge = marked;
            auto sheet = sheetByPlist.find(w[1]);
            if (sheet == sheetByPlist.end()) return fail("frame of a sheet not declared above it");
            frame.name = w[2];
            if (!names.insert("frame:" + frame.name).second) return fail("frame listed twice");
            manifest.m_sheets[sheet->second].frames.push_back(frame);
        } else if (kind == "sound" || kind == "music") {
            AudioEntry audio{"", kind == "music", 0};
            if (w.size() != 3 || !parseLoudness(w[2], audio.loudnessDb))
                return fail("expected '" + kind + " <file> <loudness>dB'");
            audio.file = w[1];
            if (!names.insert(w[1]).second) return fail("file listed twice");
            manifest.m_audio.push_back(audio);
        } else if (kind == "data") {
            if (w.size() != 2) return fail("expected 'data <file>'");
            if (!names.insert(w[1]).second) return fail("file listed twice");
            manifest.m_data.push_back(w[1]);
        } else {
            return fail("unknown entry kind '" + kind + "'");
        }
    }
    // This has to wait for the last line, since a sheet's frames may follow it at any distance.
    for (const SheetEntry& sheet : manifest.m_sheets) {
        if (sheet.frames.empty()) {
            error = "manifest: sheet " + sheet.plist + " has no frames";
            return std::nullopt;
        }
    }
    return manifest;
}

std::optional<Manifest> Manifest::readFile(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read manifest " + path;
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str(), error);
}

void Manifest::restrictTo(const std::string& glob) {
    std::erase_if(m_pictures, [&](const PictureEntry& p) { return !matches(glob, p.file); });
    // A sheet stays whole, with its unmatched frames, as soon as its plist or one frame matches;
    // the atlas name is not tried.
    std::erase_if(m_sheets, [&](const SheetEntry& s) {
        return !matches(glob, s.plist) &&
               std::none_of(s.frames.begin(), s.frames.end(),
                            [&](const FrameEntry& f) { return matches(glob, f.name); });
    });
    std::erase_if(m_audio, [&](const AudioEntry& a) { return !matches(glob, a.file); });
    std::erase_if(m_data, [&](const std::string& d) { return !matches(glob, d); });
}

}  // namespace contentgen
