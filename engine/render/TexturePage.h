#pragma once

#include <cstddef>
#include <optional>

#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/render/RectPacker.h"

namespace eng {

class Image;
class Texture2D;

// One large texture shared by many small pictures, so that sprites of
// different pictures (zombies of several kinds, their blood bars) can be
// drawn in one call. Each picture is copied in with a gutter of
// kGutter pixels around it that repeats its edge pixels, so that linear
// filtering at its border samples the picture and not its neighbour.
// A page lives while a picture placed in it lives; the space of a picture
// that dies is given back to the page. Main thread only.
class TexturePage : public Object {
public:
    // As tall as the tallest sprite sheet (256 x 2722) needs: the window
    // renderer can take textures of that height already, and sheets that
    // stay alone break the batches of the crowd they are drawn in.
    static constexpr int kWidth = 2048;
    static constexpr int kHeight = 4096;
    static constexpr int kGutter = 1;
    // Wider pictures keep a texture of their own: backgrounds, maps, the
    // wall, bars across the screen are drawn behind or above everything
    // and gain nothing from sharing, while a few of them would fill a page.
    static constexpr int kWidest = kWidth / 4;

    struct Placement {
        Ref<TexturePage> page;
        PackedRect slot;  // with the gutter
        int x = 0;        // the picture's top-left pixel in the page
        int y = 0;
    };

    static bool takes(int width, int height);
    // Copies a picture into a page with room, making a new page when none
    // has; none when the picture is too large or no page can be made.
    static std::optional<Placement> place(const Image& picture);
    // Pages alive in the process.
    static std::size_t liveCount();

    ~TexturePage() override;

    // What the backends upload and draw.
    Texture2D* texture() const { return m_texture.get(); }
    // Gives a slot back when its picture dies.
    void remove(const PackedRect& slot);

private:
    explicit TexturePage(Texture2D* texture);
    static TexturePage* create();
    std::optional<PackedRect> copyIn(const Image& picture);

    Ref<Texture2D> m_texture;
    RectPacker m_packer;
};

}  // namespace eng
