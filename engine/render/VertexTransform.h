#pragma once

#include <cstddef>

#include "engine/base/Types.h"
#include "engine/render/Vertex.h"

namespace eng {

// Node-space vertices (position and texture coordinates) placed by a
// transform, with one colour; how the renderer takes quads in.
inline void transformVertices(const Vertex* local, std::size_t count, const AffineTransform& transform,
                              const Color4B& color, Vertex* out) {
    for (std::size_t i = 0; i < count; ++i) {
        const Vertex& in = local[i];
        out[i] = {transform.a * in.x + transform.c * in.y + transform.tx,
                  transform.b * in.x + transform.d * in.y + transform.ty,
                  color.r, color.g, color.b, color.a, in.u, in.v};
    }
}

// One quad covering (0, 0)-(width, height) of a node's space, with the
// corners' texture coordinates (BL, BR, TL, TR): like transformVertices on
// its four corners, with the two edges worked out once.
inline void placeRectQuad(const Vec2* uvs, float width, float height, const AffineTransform& transform,
                          const Color4B& color, Vertex* out) {
    const float x0 = transform.tx;
    const float y0 = transform.ty;
    const float x1 = x0 + transform.a * width;
    const float y1 = y0 + transform.b * width;
    const float upX = transform.c * height;
    const float upY = transform.d * height;
    out[0] = {x0, y0, color.r, color.g, color.b, color.a, uvs[0].x, uvs[0].y};
    out[1] = {x1, y1, color.r, color.g, color.b, color.a, uvs[1].x, uvs[1].y};
    out[2] = {x0 + upX, y0 + upY, color.r, color.g, color.b, color.a, uvs[2].x, uvs[2].y};
    out[3] = {x1 + upX, y1 + upY, color.r, color.g, color.b, color.a, uvs[3].x, uvs[3].y};
}

// Corner positions of an axis-aligned quad, in the order BL, BR, TL, TR.
inline void setQuadPositions(Vertex* quad, float x0, float y0, float x1, float y1) {
    quad[0].x = x0; quad[0].y = y0;
    quad[1].x = x1; quad[1].y = y0;
    quad[2].x = x0; quad[2].y = y1;
    quad[3].x = x1; quad[3].y = y1;
}

}  // namespace eng
