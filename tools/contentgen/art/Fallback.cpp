// Pictures no family draws yet: a framed, labelled tile in the house colours,
// so that the game runs and a reviewer sees at once what is still missing.
#include "tools/contentgen/ArtFamily.h"
#include "tools/contentgen/Painter.h"

#include <algorithm>
#include <mutex>

namespace contentgen {

namespace {

std::mutex g_drawnMutex;
std::vector<std::string> g_drawn;

void drawFallback(Painter& p, const ArtRequest& request) {
    {
        std::lock_guard lock(g_drawnMutex);
        g_drawn.push_back(request.name);
    }
    const double w = request.width, h = request.height;
    const double inset = std::min(2.0, std::min(w, h) / 6);
    p.roundedRect(inset, inset, w - 2 * inset, h - 2 * inset, std::min(w, h) * 0.18);
    p.fillGradient(Rgba::hex(0x5b6b7a), Rgba::hex(0x2c3640), 0, h);
    p.outline(Rgba::hex(0x12181e), std::max(1.0, std::min(w, h) / 20));
    std::string label = request.name;
    label = label.substr(label.find_last_of('/') + 1);
    label = label.substr(0, label.find_last_of('.'));
    if (w >= 24 && h >= 12) {
        TextStyle style;
        style.size = std::min(h * 0.3, 16.0);
        style.bold = false;
        style.outlineWidth = 1.5;
        style.outline = Rgba::hex(0x12181e);
        p.text(label, w / 2, h / 2, w - 4, style);
    }
}

}  // namespace

std::vector<std::string> drawnByFallback() {
    std::lock_guard lock(g_drawnMutex);
    std::vector<std::string> names = g_drawn;
    std::sort(names.begin(), names.end());
    return names;
}

const ArtFamily& fallbackArt() {
    static const ArtFamily family{"fallback", {"*"}, drawFallback, __FILE__};
    return family;
}

}  // namespace contentgen
