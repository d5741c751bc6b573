/*
 * Loads sprite sheets into a table of frames by name and can take them out again sheet by sheet. A
 * sheet's plist is read and checked in full by readLayout, then its picture is loaded and compared
 * with the declared size, and only then are the tables changed. m_frames answers lookups, while
 * m_sheets remembers what each sheet added, both to skip a second load and to remove the right
 * frames.
 */
#include "engine/resources/SpriteFrameCache.h"

#include <optional>

#include "engine/resources/FileUtils.h"
#include "engine/resources/PlistReader.h"
#include "engine/resources/TextureCache.h"

namespace eng {

namespace {

struct FrameRect {
    std::string name;
    Rect rect;
};

// A sheet's description, checked against the size it declares.
struct SheetLayout {
    std::string texture;
    long long width = 0;
    long long height = 0;
    std::vector<FrameRect> frames;
};

// Accepts integers only: asInteger alone would also truncate a real and would hide a missing
// member behind its fallback of 0.
std::optional<long long> integerMember(const PlistValue& dict, const char* key) {
    const PlistValue& value = dict[key];
    if (value.type() != PlistValue::Type::Integer) return std::nullopt;
    return value.asInteger();
}

// Null, with the reason in `error`, at the first thing wrong. A frame that is not a dict needs no
// test of its own: its members read as None and fail the integer check.
std::optional<SheetLayout> readLayout(const PlistValue& root, std::string& error) {
    SheetLayout layout;
    layout.texture = root["texture"].asString();
    const auto width = integerMember(root, "width");
    const auto height = integerMember(root, "height");
    const PlistValue& frames = root["frames"];
    if (layout.texture.empty() || !width || !height || *width <= 0 || *height <= 0 ||
        frames.type() != PlistValue::Type::Dict) {
        error = "needs a \"texture\" name, positive integers \"width\" and \"height\" and a \"frames\" dict";
        return std::nullopt;
    }
    layout.width = *width;
    layout.height = *height;
    for (const auto& [name, frame] : frames.asDict()) {
        const auto x = integerMember(frame, "x");
        const auto y = integerMember(frame, "y");
        const auto w = integerMember(frame, "w");
        const auto h = integerMember(frame, "h");
        if (!x || !y || !w || !h) {
            error = "frame \"" + name + "\" needs integers \"x\", \"y\", \"w\" and \"h\"";
            return std::nullopt;
        }
        // Subtracting instead of testing x + w avoids overflow with huge values, and the earlier x
        // and y tests keep the subtraction in range. In an atlas 256 wide, a frame at x 200 may be
        // 56 wide; 57 is refused.
        if (*x < 0 || *y < 0 || *w <= 0 || *h <= 0 || *w > layout.width - *x || *h > layout.height - *y) {
            error = "frame \"" + name + "\" does not lie inside the " + std::to_string(layout.width) + " x " +
                    std::to_string(layout.height) + " atlas";
            return std::nullopt;
        }
        layout.frames.push_back({name, Rect(static_cast<float>(*x), static_cast<float>(*y), static_cast<float>(*w),
                                            static_cast<float>(*h))});
    }
    return layout;
}

}  // namespace

SpriteFrameCache& SpriteFrameCache::instance() {
    static SpriteFrameCache cache;
    return cache;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, std::string* error) {
    const std::string sheetKey = FileUtils::instance().fullPath(plist);
    // Answers true without restoring frames that were replaced or overwritten since the sheet was
    // added.
    if (m_sheets.count(sheetKey)) return true;

    std::string reason;
    const auto refuse = [&](const std::string& why) {
        if (error) *error = "sprite sheet " + plist + ": " + why;
        return false;
    };
    const PlistValue root = PlistReader::readFile(plist, &reason);
    if (root.isNone()) return refuse(reason);
    const std::optional<SheetLayout> layout = readLayout(root, reason);
    if (!layout) return refuse(reason);
    // The picture enters the texture cache here and stays there even if the size check below
    // refuses the sheet.
    Texture2D* texture = TextureCache::instance().addImage(layout->texture);
    if (!texture) return refuse("cannot load its picture " + layout->texture);
    if (texture->pixelsWide() != layout->width || texture->pixelsHigh() != layout->height) {
        return refuse("its picture " + layout->texture + " is " + std::to_string(texture->pixelsWide()) + " x " +
                      std::to_string(texture->pixelsHigh()) + " pixels, not the declared " +
                      std::to_string(layout->width) + " x " + std::to_string(layout->height));
    }

    // First change to the cache's own tables. Creating the entry any earlier would make a refused
    // sheet look already added on the next call.
    std::vector<SheetFrame>& added = m_sheets[sheetKey];
    for (const FrameRect& frameRect : layout->frames) {
        SpriteFrame* frame = SpriteFrame::create(texture, frameRect.rect);
        m_frames[frameRect.name].reset(frame);
        added.push_back({frameRect.name, Ref<SpriteFrame>(frame)});
    }
    return true;
}

// A null frame is ignored and leaves whatever the name held before.
void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (frame) m_frames[name].reset(frame);
}

// The pointer is borrowed: the cache may let go of the frame when its name is replaced or removed.
SpriteFrame* SpriteFrameCache::spriteFrameByName(const std::string& name) const {
    const auto found = m_frames.find(name);
    return found == m_frames.end() ? nullptr : found->second.get();
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    const auto sheet = m_sheets.find(FileUtils::instance().fullPath(plist));
    if (sheet == m_sheets.end()) return;
    for (const SheetFrame& added : sheet->second) {
        const auto current = m_frames.find(added.name);
        // Erases a name only while it still holds this sheet's own frame. If sheets A and B both
        // define "hero" and B came later, removing A leaves B's frame; removing B erases the name,
        // and A's frame does not come back.
        if (current != m_frames.end() && current->second.get() == added.frame.get()) m_frames.erase(current);
    }
    m_sheets.erase(sheet);
}

// Both tables must go together: a sheet left in m_sheets would count as added, and loading it
// again would bring back no frames.
void SpriteFrameCache::removeAllSpriteFrames() {
    m_frames.clear();
    m_sheets.clear();
}

}  // namespace eng
