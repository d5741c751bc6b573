/*
 * Opens fonts with SDL_ttf and wraps each in a Font that measures text and renders single lines to
 * RGBA images. open() starts the library when needed, settles on a file and face, and gives the
 * caller a font that closes itself when destroyed.
 */
#include "engine/backends/sdl/SdlFontProvider.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <optional>

#include "engine/backends/fontconfig/FontLocator.h"
#include "engine/base/Log.h"

namespace eng {

namespace {

class SdlFont : public Font {
public:
    explicit SdlFont(TTF_Font* font) : m_font(font) {}
    ~SdlFont() override { TTF_CloseFont(m_font); }
    SdlFont(const SdlFont&) = delete;
    SdlFont& operator=(const SdlFont&) = delete;

    int lineSkip() const override { return TTF_FontLineSkip(m_font); }

    int fittingCharacters(const std::string& text, int maxWidth) const override {
        // Both stay 0 if measuring fails, so the answer is then that nothing fits.
        int extent = 0;
        int count = 0;
        TTF_MeasureUTF8(m_font, text.c_str(), maxWidth, &extent, &count);
        return count;
    }

    Image renderLine(const std::string& text) const override {
        if (text.empty()) return {};
        // White text carries its shape in the alpha channel alone.
        SDL_Surface* line = TTF_RenderUTF8_Blended(m_font, text.c_str(), SDL_Color{255, 255, 255, 255});
        if (!line) return {};
        Image image(line->w, line->h);
        // Copied, not blended, into the image's own bytes.
        SDL_Surface* target = image.empty() ? nullptr
                                            : SDL_CreateRGBSurfaceWithFormatFrom(image.data(), image.width(), image.height(), 32,
                                                                                 static_cast<int>(image.stride()),
                                                                                 SDL_PIXELFORMAT_RGBA32);
        if (target) {
            // Blending would mix the glyphs with the empty target; without it, colour and alpha
            // arrive unchanged.
            SDL_SetSurfaceBlendMode(line, SDL_BLENDMODE_NONE);
            SDL_BlitSurface(line, nullptr, target, nullptr);
            SDL_FreeSurface(target);
        } else {
            // Without a target nothing was copied, so an empty image is returned rather than a
            // blank one of the line's size.
            image = {};
        }
        SDL_FreeSurface(line);
        return image;
    }

private:
    TTF_Font* m_font;
};

}  // namespace

std::unique_ptr<Font> SdlFontProvider::open(const std::string& name, int pixelSize) {
    // Checked on each call, so a failed start is tried again with the next font.
    if (!TTF_WasInit() && TTF_Init() != 0) {
        log("font '%s': cannot start SDL_ttf: %s", name.c_str(), TTF_GetError());
        return nullptr;
    }
    std::error_code error;
    std::optional<FontLocator::FontFile> file;
    // The error_code keeps a name that is no path from throwing; it simply gives false and goes on
    // to the family lookup.
    if (std::filesystem::is_regular_file(name, error)) {
        file = FontLocator::FontFile{name, 0};
    } else {
        file = FontLocator::find(name, "zh-cn");
    }
    if (!file) {
        log("font '%s': fontconfig found no font", name.c_str());
        return nullptr;
    }
    // One font file can hold several faces, so the index found with the path must go along.
    TTF_Font* font = TTF_OpenFontIndex(file->path.c_str(), pixelSize, file->faceIndex);
    if (!font) {
        log("font '%s': cannot open '%s': %s", name.c_str(), file->path.c_str(), TTF_GetError());
        return nullptr;
    }
    return std::make_unique<SdlFont>(font);
}

}  // namespace eng
