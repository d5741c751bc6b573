/*
 * Takes the quads that the inline draw calls could not write straight into the last batch, finds
 * or opens a batch for them, and submits the batches in the order they were opened. Such quads are
 * transformed into a scratch buffer first, because the search for a batch needs their output area.
 * The write position in the last batch is cached in the renderer, so it is stored back before
 * batches are searched or flushed and loaded again afterwards. Scissor changes flush before they
 * take effect, so no batch spans two clips.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace eng {

namespace {

// Rectangles apart from each other give a zero size, not a negative one: x spans 0 to 10 and 20 to
// 30 give x0 = 20, x1 = 10 and width 0.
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

// Needs at least one vertex, since the first one seeds the result.
Rect boundsOfVertices(const Vertex* vertices, std::size_t count) {
    float x0 = vertices[0].x;
    float x1 = x0;
    float y0 = vertices[0].y;
    float y1 = y0;
    for (std::size_t i = 1; i < count; ++i) {
        x0 = std::min(x0, vertices[i].x);
        x1 = std::max(x1, vertices[i].x);
        y0 = std::min(y0, vertices[i].y);
        y1 = std::max(y1, vertices[i].y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Rect unionOf(const Rect& a, const Rect& b) {
    const float x0 = std::min(a.minX(), b.minX());
    const float y0 = std::min(a.minY(), b.minY());
    return {x0, y0, std::max(a.maxX(), b.maxX()) - x0, std::max(a.maxY(), b.maxY()) - y0};
}

// Sharing an edge counts: the pixels along it may be drawn by both.
bool touches(const Rect& a, const Rect& b) {
    return a.minX() <= b.maxX() && b.minX() <= a.maxX() && a.minY() <= b.maxY() && b.minY() <= a.maxY();
}

}  // namespace

void Renderer::beginFrame() {
    m_openBatches = 0;
    enterCurrent(nullptr);
    m_scissors.clear();
    m_clipEmpty = false;
    m_drawCalls = 0;
    m_quads = 0;
    onBeginFrame();
    applyScissor(nullptr);
}

void Renderer::pushScissor(const Rect& outputRect) {
    // The quads held back were drawn under the previous clip, so they must go out before it
    // changes.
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

void Renderer::drawQuadsInAnotherBatch(const Texture2D* texture, BlendMode blend, const Vertex* local,
                                       std::size_t count, const AffineTransform& nodeToOutput, Color4B color) {
    if (m_clipEmpty) return;
    transformVertices(local, count, nodeToOutput, color, scratch(count));
    placeScratch(texture, blend, count);
}

void Renderer::drawRectInAnotherBatch(const Texture2D* texture, BlendMode blend, const Vec2* cornerUVs,
                                      const Size& size, const AffineTransform& nodeToOutput, Color4B color) {
    if (m_clipEmpty) return;
    placeRectQuad(cornerUVs, size.width, size.height, nodeToOutput, color, scratch(kVerticesPerQuad));
    placeScratch(texture, blend, kVerticesPerQuad);
}

// The pointer holds only until a larger request makes the buffer grow.
Vertex* Renderer::scratch(std::size_t count) {
    if (m_scratch.size() < count) m_scratch.resize(count);
    return m_scratch.data();
}

void Renderer::leaveCurrent() {
    if (m_current) m_current->used = static_cast<std::size_t>(m_room - m_current->vertices.data());
}

// With no batch the room left is 0, so the next quad fails the inline check and comes through the
// slower path, where an empty clip is tested.
void Renderer::enterCurrent(Batch* batch) {
    m_current = batch;
    m_currentTexture = batch ? batch->texture : nullptr;
    m_currentBlend = batch ? batch->blend : BlendMode::Alpha;
    m_room = batch ? batch->vertices.data() + batch->used : nullptr;
    m_roomLeft = batch ? batch->vertices.size() - batch->used : 0;
}

void Renderer::placeScratch(const Texture2D* texture, BlendMode blend, std::size_t count) {
    leaveCurrent();
    // The latest batch of this texture and blend first: only when there is
    // one do the quad's and the batches' areas in between need working out.
    const std::size_t oldest = m_openBatches > kLookBack ? m_openBatches - kLookBack : 0;
    // m_openBatches stands for no match. With 40 open batches the search runs from index 39 down
    // to 8.
    std::size_t match = m_openBatches;
    for (std::size_t i = m_openBatches; i-- > oldest;) {
        if (m_batches[i].texture == texture && m_batches[i].blend == blend) {
            match = i;
            break;
        }
    }
    // If the latest match is blocked, an older one would be too, as the same batches come after
    // it.
    if (match < m_openBatches && mayJoin(match, boundsOfVertices(m_scratch.data(), count))) {
        append(m_batches[match], m_scratch.data(), count);
        // The append may have moved the last batch's vertices or raised its fill, so the write
        // position is taken afresh.
        enterCurrent(m_current);
        return;
    }
    // Growing the list can move every batch and leave m_current dangling; entering the new batch
    // below replaces it.
    if (m_openBatches == m_batches.size()) m_batches.emplace_back();
    Batch& batch = m_batches[m_openBatches++];
    batch.texture = texture;
    batch.blend = blend;
    batch.used = 0;
    // Makes boundsOf start over instead of merging in the area of the slot's previous use.
    batch.bounded = 0;
    append(batch, m_scratch.data(), count);
    enterCurrent(&batch);
}

// For the last open batch the loop has nothing to check, so a quad may join it wherever it lies.
bool Renderer::mayJoin(std::size_t batchIndex, const Rect& area) {
    for (std::size_t i = batchIndex + 1; i < m_openBatches; ++i) {
        if (touches(area, boundsOf(m_batches[i]))) return false;
    }
    return true;
}

void Renderer::append(Batch& batch, const Vertex* vertices, std::size_t count) {
    if (batch.used + count > batch.vertices.size()) {
        // The vector's size is the room and used is the fill. Growing from 8 full vertices by 4
        // gives 16, which leaves one quad's room for the inline path.
        batch.vertices.resize(std::max(batch.used + count, batch.vertices.size() * 2));
    }
    std::copy(vertices, vertices + count, batch.vertices.begin() + static_cast<std::ptrdiff_t>(batch.used));
    batch.used += count;
}

const Rect& Renderer::boundsOf(Batch& batch) {
    if (batch.bounded < batch.used) {
        // Scans only vertices added since the last call: with bounded 4 and used 12, the eight
        // from index 4 on.
        const Rect more = boundsOfVertices(batch.vertices.data() + batch.bounded, batch.used - batch.bounded);
        batch.bounds = batch.bounded == 0 ? more : unionOf(batch.bounds, more);
        batch.bounded = batch.used;
    }
    return batch.bounds;
}

void Renderer::flush() {
    leaveCurrent();
    for (std::size_t i = 0; i < m_openBatches; ++i) {
        const Batch& batch = m_batches[i];
        const std::size_t quads = batch.used / kVerticesPerQuad;
        ++m_drawCalls;
        m_quads += quads;
        submitBatch(batch.texture, batch.blend, batch.vertices.data(), quads);
    }
    m_openBatches = 0;
    enterCurrent(nullptr);
}

void Renderer::applyTopScissor() {
    // An empty clip is not passed to the backend, which keeps its former rectangle while draws are
    // dropped; the pop that ends it applies the right one.
    m_clipEmpty = !m_scissors.empty() && isEmpty(m_scissors.back());
    if (m_scissors.empty()) {
        applyScissor(nullptr);
    } else if (!m_clipEmpty) {
        applyScissor(&m_scissors.back());
    }
}

}  // namespace eng
