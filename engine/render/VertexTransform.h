#pragma once

#include <cstddef>

#include "engine/base/Types.h"
#include "engine/render/Renderer.h"

namespace eng {

// Node-space vertices (position and texture coordinates) to world space with
// one colour; what every drawable node does before handing quads over.
inline void transformVertices(const Vertex* local, std::size_t count, const AffineTransform& toWorld,
                              const Color4B& color, Vertex* out) {
    for (std::size_t i = 0; i < count; ++i) {
        const Vertex& in = local[i];
        out[i] = {toWorld.a * in.x + toWorld.c * in.y + toWorld.tx,
                  toWorld.b * in.x + toWorld.d * in.y + toWorld.ty,
                  color.r, color.g, color.b, color.a, in.u, in.v};
    }
}

// Corner positions of an axis-aligned quad, in the order BL, BR, TL, TR.
inline void setQuadPositions(Vertex* quad, float x0, float y0, float x1, float y1) {
    quad[0].x = x0; quad[0].y = y0;
    quad[1].x = x1; quad[1].y = y0;
    quad[2].x = x0; quad[2].y = y1;
    quad[3].x = x1; quad[3].y = y1;
}

}  // namespace eng
