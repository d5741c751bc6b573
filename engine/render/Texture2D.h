#pragma once

#include <cstddef>
#include <string>

#include "engine/base/Image.h"
#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/render/RectPacker.h"

namespace eng {

class TexturePage;

// A decoded picture. Its pixels (an Image) stay in memory so that render
// backends can create and re-create their own texture objects from them, for
// example after the graphics context was lost. They are its own, or a
// rectangle of a shared page (see TexturePage): nodes then draw the page,
// which is itself a texture, and map their texture coordinates into it
// through texCoord.
class Texture2D : public Object {
public:
    // Null for an empty image.
    static Texture2D* createWithImage(Image image, const std::string& name);
    // The same for a picture whose pixels never change: it shares a page
    // when it is small enough, and the image is freed. Main thread only.
    static Texture2D* createInPage(Image image, const std::string& name);
    ~Texture2D() override;

    // Textures alive in the process, for leak checks and soak runs. Pages
    // count too: each is a texture the backends hold.
    static std::size_t liveCount();

    const std::string& name() const { return m_name; }
    int pixelsWide() const { return m_width; }
    int pixelsHigh() const { return m_height; }
    Size contentSize() const { return {static_cast<float>(m_width), static_cast<float>(m_height)}; }
    // Its own pixels; empty for a picture in a page, whose pixels are those
    // of drawTexture() from (originX(), originY()) on.
    const Image& image() const { return m_image; }

    // What nodes hand the renderer: the page, or the texture itself.
    const Texture2D* drawTexture() const { return m_drawTexture; }
    int originX() const { return m_originX; }
    int originY() const { return m_originY; }
    // The texture coordinates in drawTexture() of a point of this picture
    // given in its pixels (origin top-left). Nodes work theirs out through
    // this once, when their rectangle is set.
    Vec2 texCoord(float x, float y) const {
        return {(static_cast<float>(m_originX) + x) / m_drawWide, (static_cast<float>(m_originY) + y) / m_drawHigh};
    }

    // Bumped whenever the pixels change, so backends know to re-upload.
    unsigned generation() const { return m_generation; }

    // Swaps in new pixels, for pictures that are redrawn such as rendered
    // text. False, with neither image touched, when the new one is empty or
    // this is a picture in a page.
    bool replaceImage(Image&& image);
    // For pixels written in place; marks them changed.
    Image& changePixels() {
        ++m_generation;
        return m_image;
    }

    // Told when a texture dies, so a backend can drop what it made from it.
    class Observer {
    public:
        virtual ~Observer() = default;
        virtual void textureDestroyed(const Texture2D* texture) = 0;
    };
    static void addObserver(Observer* observer);
    static void removeObserver(Observer* observer);

private:
    Texture2D();
    void setOwnPixels(Image image);

    std::string m_name;
    Image m_image;
    int m_width = 0;
    int m_height = 0;
    unsigned m_generation = 1;
    Ref<TexturePage> m_page;
    PackedRect m_slot;
    const Texture2D* m_drawTexture = this;
    int m_originX = 0;
    int m_originY = 0;
    float m_drawWide = 1.0f;
    float m_drawHigh = 1.0f;
};

}  // namespace eng
