#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/base/Types.h"

namespace eng {

class Texture2D;

// One corner of a textured quad: design-space position, colour, texture
// coordinates. Laid out as SDL_Vertex so batches go to SDL unchanged.
struct Vertex {
    float x, y;
    uint8_t r, g, b, a;
    float u, v;
};

enum class BlendMode { Alpha, Additive };

// Where the frame's visit sends its quads. Backends batch consecutive quads
// of the same texture and blend mode into one draw call.
class Renderer {
public:
    virtual ~Renderer() = default;

    virtual void beginFrame() = 0;
    // Four vertices per quad, corners in the order bottom-left,
    // bottom-right, top-left, top-right. A null texture draws flat colour.
    virtual void drawQuads(const Texture2D* texture, BlendMode blend, const Vertex* vertices, std::size_t quadCount) = 0;
    // Clipping to a design-space rectangle; scissors nest by intersection.
    virtual void pushScissor(const Rect& designRect) = 0;
    virtual void popScissor() = 0;
    virtual void endFrame() = 0;
};

}  // namespace eng
