/*
 * Counts the draw calls and quads submitted in a frame, setting both to zero when it begins.
 */
#include "engine/render/NullRenderer.h"

namespace eng {

void NullRenderer::onBeginFrame() {
    m_quads = 0;
    m_drawCalls = 0;
}

void NullRenderer::submitBatch(const Texture2D* /*texture*/, BlendMode /*blend*/, const Vertex* /*vertices*/,
                               std::size_t quadCount) {
    ++m_drawCalls;
    m_quads += quadCount;
}

}  // namespace eng
