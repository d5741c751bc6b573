/*
 * Opens fonts on the page and wraps each id with its metrics in a small font object. Measuring and
 * drawing pass that id back, so the page does the text work and this side only allocates the
 * pixels.
 */
#include "host/web/native/WebFontProvider.h"

#include "engine/base/Log.h"
#include "host/web/native/WebImports.h"

namespace {

// A font of the page: its id there and its metrics.
class CanvasFont : public eng::Font {
public:
    CanvasFont(int32_t id, int lineSkip, int height) : m_id(id), m_lineSkip(lineSkip), m_height(height) {}

    int lineSkip() const override { return m_lineSkip; }

    int fittingCharacters(const std::string& text, int maxWidth) const override {
        return lw_text_fitting(m_id, text.data(), static_cast<int32_t>(text.size()), maxWidth);
    }

    eng::Image renderLine(const std::string& text) const override {
        // Empty text gives an empty image without asking the page.
        if (text.empty()) return {};
        const int width = lw_text_width(m_id, text.data(), static_cast<int32_t>(text.size()));
        eng::Image line(width, m_height);
        // Checked before drawing, since the page writes width x m_height RGBA pixels straight into
        // this buffer.
        if (line.empty()) return {};
        lw_text_draw(m_id, text.data(), static_cast<int32_t>(text.size()), width, line.data());
        return line;
    }

private:
    int32_t m_id;
    int m_lineSkip;
    int m_height;
};

}  // namespace

std::unique_ptr<eng::Font> WebFontProvider::open(const std::string& name, int pixelSize) {
    int32_t metrics[3] = {0, 0, 0};
    const int32_t id = lw_font_open(name.data(), static_cast<int32_t>(name.size()), pixelSize, metrics);
    if (id == 0) {
        eng::log("font: the browser cannot draw '%s' at %d px", name.c_str(), pixelSize);
        return nullptr;
    }
    // The third metric, the ascent, is not needed here.
    return std::make_unique<CanvasFont>(id, metrics[0], metrics[1]);
}
