#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/SpriteFrame.h"

namespace eng {

// Sprite frames by name, fed from sprite-sheet descriptions: an XML plist
// whose root dict has "texture" (content name of the atlas picture),
// "width" and "height" (the atlas size in pixels) and "frames" (frame name
// -> dict of integers "x", "y", "w", "h": the frame's rectangle in the atlas,
// origin top-left). A frame name given twice belongs to the latest sheet.
class SpriteFrameCache {
public:
    static SpriteFrameCache& instance();

    // Adds every frame of the sheet, loading its picture through the texture
    // cache (a cached picture is reused). A sheet that is missing or
    // malformed, whose picture cannot be loaded or does not have the size it
    // declares, or with a frame outside the atlas, adds nothing and answers
    // false with the reason in `error` when given. A sheet already added is
    // not read again.
    bool addSpriteFramesWithFile(const std::string& plist, std::string* error = nullptr);
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    // Null when no frame has the name.
    SpriteFrame* spriteFrameByName(const std::string& name) const;
    // Removes the sheet's frames, except those that a later sheet or
    // addSpriteFrame has replaced since.
    void removeSpriteFramesFromFile(const std::string& plist);
    void removeAllSpriteFrames();

private:
    SpriteFrameCache() = default;
    SpriteFrameCache(const SpriteFrameCache&) = delete;
    SpriteFrameCache& operator=(const SpriteFrameCache&) = delete;

    struct SheetFrame {
        std::string name;
        Ref<SpriteFrame> frame;
    };

    std::unordered_map<std::string, Ref<SpriteFrame>> m_frames;
    // The frames each sheet added (by the sheet's full path), for removal by sheet.
    std::unordered_map<std::string, std::vector<SheetFrame>> m_sheets;
};

}  // namespace eng
