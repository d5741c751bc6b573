/*
 * Writes a packed sheet as an XML property list, streaming it from top to bottom. Frame names come
 * from the sheet and positions from the packing result, matched by index, so packed.rects needs
 * one entry per frame in the same order.
 */
#include "tools/contentgen/PlistWriter.h"

#include <fstream>
#include <map>

namespace contentgen {

namespace {

// Looks at each source character once, so the ampersand of an inserted entity is not escaped
// again. UTF-8 bytes pass through unchanged.
std::string escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            default: out += c;
        }
    }
    return out;
}

void integer(std::ofstream& out, const char* indent, const char* key, int value) {
    out << indent << "<key>" << key << "</key><integer>" << value << "</integer>\n";
}

}  // namespace

bool writeSheetPlist(const std::string& path, const SheetEntry& sheet, const PackedSheet& packed, std::string& error) {
    std::ofstream out(path, std::ios::binary);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">\n<dict>\n";
    out << "  <key>texture</key><string>" << escaped(sheet.atlas) << "</string>\n";
    integer(out, "  ", "width", packed.width);
    integer(out, "  ", "height", packed.height);
    // Dict keys in sorted order, as property lists are usually written.
    std::map<std::string, std::size_t> sorted;
    // Sorting changes only the output order; the stored index still leads to the frame's own
    // rectangle. A repeated name would keep the last index.
    for (std::size_t i = 0; i < sheet.frames.size(); ++i) sorted[sheet.frames[i].name] = i;
    out << "  <key>frames</key>\n  <dict>\n";
    for (const auto& [name, index] : sorted) {
        const PackedRect& r = packed.rects[index];
        out << "    <key>" << escaped(name) << "</key>\n    <dict>\n";
        integer(out, "      ", "x", r.x);
        integer(out, "      ", "y", r.y);
        integer(out, "      ", "w", r.w);
        integer(out, "      ", "h", r.h);
        out << "    </dict>\n";
    }
    out << "  </dict>\n</dict>\n</plist>\n";
    // A failed open or write leaves the stream failed and later output is skipped, so one test
    // here covers the steps above.
    if (!out) error = path + ": cannot write";
    return static_cast<bool>(out);
}

}  // namespace contentgen
