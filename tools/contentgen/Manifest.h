#pragma once

#include <optional>
#include <string>
#include <vector>

namespace contentgen {

struct PictureEntry {
    std::string file;
    int width = 0;
    int height = 0;
};

struct FrameEntry {
    std::string name;
    int width = 0;
    int height = 0;
    // Drawn to touch its borders (tiles, bars); every other frame keeps a
    // clear margin so that nothing of its drawing is cut off.
    bool touchesEdge = false;
};

struct SheetEntry {
    std::string plist;
    std::string atlas;
    std::vector<FrameEntry> frames;  // in manifest order, which is animation order
};

struct AudioEntry {
    std::string file;
    bool music = false;
    // The loudness the sound is mixed to, in dB of RMS over its loudest
    // 50 ms below full scale: the battle's shots and blasts sit on top,
    // coins and clicks under them.
    double loudnessDb = 0;
};

// The parsed content/manifest.txt (its line format is documented at its top).
class Manifest {
public:
    // Nothing, with a message naming the line, when the text is malformed.
    static std::optional<Manifest> parse(const std::string& text, std::string& error);
    static std::optional<Manifest> readFile(const std::string& path, std::string& error);

    const std::vector<PictureEntry>& pictures() const { return m_pictures; }
    const std::vector<SheetEntry>& sheets() const { return m_sheets; }
    const std::vector<AudioEntry>& audio() const { return m_audio; }
    const std::vector<std::string>& data() const { return m_data; }

    // Keeps only the entries whose file (or a frame of the sheet) matches the glob.
    void restrictTo(const std::string& glob);

private:
    std::vector<PictureEntry> m_pictures;
    std::vector<SheetEntry> m_sheets;
    std::vector<AudioEntry> m_audio;
    std::vector<std::string> m_data;
};

}  // namespace contentgen
