/*
 * Collects quads in m_pending and hands them to the backend's submitBatch() through flush(). A
 * batch is drawn under the clip the backend holds at that moment, so each clip change flushes
 * first. The scissor stack holds rectangles already intersected with those below, so its top alone
 * is the current clip.
 */
#include "engine/render/BatchingRenderer.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace eng {

namespace {

constexpr std::size_t kVerticesPerQuad = 4;

Rect intersection(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.minX(), b.minX());
    const float y0 = std::max(a.minY(), b.minY());
    const float x1 = std::min(a.maxX(), b.maxX());
    const float y1 = std::min(a.maxY(), b.maxY());
    // Spans 0 to 10 and 20 to 30 give x0 = 20 and x1 = 10; the width of -10 becomes 0.
    return {x0, y0, std::max(x1 - x0, 0.0f), std::max(y1 - y0, 0.0f)};
}

}  // namespace

void BatchingRenderer::beginFrame() {
    m_pending.clear();
    m_scissors.clear();
    onBeginFrame();
    applyScissor(nullptr);
}

void BatchingRenderer::drawQuads(const Texture2D* texture, BlendMode blend, const Vertex* vertices,
                                 std::size_t quadCount) {
    // The backend is not told of an empty clip, so quads have to be dropped here.
    if (quadCount == 0 || !vertices || clipIsEmpty()) return;
    if (!m_pending.empty() && (texture != m_pendingTexture || blend != m_pendingBlend)) flush();
    m_pendingTexture = texture;
    m_pendingBlend = blend;
    // The vertices are copied, so the caller may reuse its buffer, but the texture pointer must
    // stay valid until the flush.
    m_pending.insert(m_pending.end(), vertices, vertices + quadCount * kVerticesPerQuad);
}

void BatchingRenderer::pushScissor(const Rect& designRect) {
    flush();
    const Rect clipped = m_scissors.empty() ? designRect : intersection(m_scissors.back(), designRect);
    // Empty rectangles are pushed too, so that each push still has its pop.
    m_scissors.push_back({clipped.origin.x, clipped.origin.y, std::max(clipped.size.width, 0.0f),
                          std::max(clipped.size.height, 0.0f)});
    applyTopScissor();
}

void BatchingRenderer::popScissor() {
    if (m_scissors.empty()) {
        log("renderer: popScissor without a matching pushScissor ignored");
        return;
    }
    flush();
    m_scissors.pop_back();
    applyTopScissor();
}

void BatchingRenderer::endFrame() {
    flush();
    if (!m_scissors.empty()) {
        log("renderer: %zu scissor(s) still pushed at the end of the frame", m_scissors.size());
        m_scissors.clear();
    }
    onEndFrame();
}

void BatchingRenderer::flush() {
    if (m_pending.empty()) return;
    submitBatch(m_pendingTexture, m_pendingBlend, m_pending.data(), m_pending.size() / kVerticesPerQuad);
    m_pending.clear();
}

void BatchingRenderer::applyTopScissor() {
    if (m_scissors.empty()) {
        applyScissor(nullptr);
    } else if (!clipIsEmpty()) {
        // For an empty clip the backend keeps its previous rectangle until a pop brings back a
        // usable one.
        applyScissor(&m_scissors.back());
    }
}

bool BatchingRenderer::clipIsEmpty() const {
    return !m_scissors.empty() && (m_scissors.back().size.width <= 0.0f || m_scissors.back().size.height <= 0.0f);
}

}  // namespace eng
