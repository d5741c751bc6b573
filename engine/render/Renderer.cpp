#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace eng {

namespace {

Rect intersection(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.minX(), b.minX());
    const float y0 = std::max(a.minY(), b.minY());
    const float x1 = std::min(a.maxX(), b.maxX());
    const float y1 = std::min(a.maxY(), b.maxY());
    return {x0, y0, std::max(x1 - x0, 0.0f), std::max(y1 - y0, 0.0f)};
}

bool isEmpty(const Rect& r) {
    return r.size.width <= 0.0f || r.size.height <= 0.0f;
}

}  // namespace

void Renderer::beginFrame() {
    m_pendingVertices = 0;
    m_scissors.clear();
    m_clipEmpty = false;
    m_drawCalls = 0;
    m_quads = 0;
    onBeginFrame();
    applyScissor(nullptr);
}

void Renderer::pushScissor(const Rect& outputRect) {
    flush();
    const Rect clipped = m_scissors.empty() ? outputRect : intersection(m_scissors.back(), outputRect);
    m_scissors.push_back({clipped.origin.x, clipped.origin.y, std::max(clipped.size.width, 0.0f),
                          std::max(clipped.size.height, 0.0f)});
    applyTopScissor();
}

void Renderer::popScissor() {
    if (m_scissors.empty()) {
        log("renderer: popScissor without a matching pushScissor ignored");
        return;
    }
    flush();
    m_scissors.pop_back();
    applyTopScissor();
}

void Renderer::endFrame() {
    flush();
    if (!m_scissors.empty()) {
        log("renderer: %zu scissor(s) still pushed at the end of the frame", m_scissors.size());
        m_scissors.clear();
        m_clipEmpty = false;
    }
    onEndFrame();
}

Vertex* Renderer::startBatchOrGrow(const Texture2D* texture, BlendMode blend, std::size_t count) {
    if (texture != m_pendingTexture || blend != m_pendingBlend) {
        flush();
        m_pendingTexture = texture;
        m_pendingBlend = blend;
    }
    const std::size_t at = m_pendingVertices;
    m_pendingVertices += count;
    if (m_pendingVertices > m_pendingRoom) {
        m_pending.resize(std::max(m_pendingVertices, m_pending.size() * 2));
        m_pendingRoom = m_pending.size();
    }
    return m_pending.data() + at;
}

void Renderer::flush() {
    if (m_pendingVertices == 0) return;
    const std::size_t quads = m_pendingVertices / kVerticesPerQuad;
    ++m_drawCalls;
    m_quads += quads;
    submitBatch(m_pendingTexture, m_pendingBlend, m_pending.data(), quads);
    m_pendingVertices = 0;
}

void Renderer::applyTopScissor() {
    m_clipEmpty = !m_scissors.empty() && isEmpty(m_scissors.back());
    if (m_scissors.empty()) {
        applyScissor(nullptr);
    } else if (!m_clipEmpty) {
        applyScissor(&m_scissors.back());
    }
}

}  // namespace eng
