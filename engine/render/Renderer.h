#pragma once

#include <cstddef>
#include <vector>

#include "engine/base/Types.h"
#include "engine/render/Vertex.h"
#include "engine/render/VertexTransform.h"

namespace eng {

class Texture2D;

enum class BlendMode { Alpha, Additive };

// Where the frame's visit sends its quads, with the batching and scissor
// rules every backend shares: quads are held back while they keep the same
// texture and blend mode, and go out as one draw call when either changes,
// when the clip changes or when the frame ends. Scissors nest by
// intersection; while the clip is empty nothing is drawn.
//
// A frame hands everything over in the backend's output coordinates (its
// visit starts from designToOutput()), so each vertex is written once, in
// the form the backend sends on.
class Renderer {
public:
    virtual ~Renderer() = default;

    void beginFrame();
    // From the design space (y up) to this backend's output; where a
    // frame's visit starts. Identity unless the backend sets its own.
    const AffineTransform& designToOutput() const { return m_designToOutput; }
    // Quads in a node's own space, four vertices each with the corners in
    // the order bottom-left, bottom-right, top-left, top-right, placed by
    // nodeToOutput and drawn in one colour (the vertices' own colour is not
    // read). A null texture draws flat colour.
    void drawQuads(const Texture2D* texture, BlendMode blend, const Vertex* local, std::size_t quadCount,
                   const AffineTransform& nodeToOutput, const Color4B& color) {
        if (quadCount == 0 || !local || m_clipEmpty) return;
        const std::size_t count = quadCount * kVerticesPerQuad;
        transformVertices(local, count, nodeToOutput, color, reserve(texture, blend, count));
    }
    // One quad covering (0, 0)-(size) of a node's space, the common case of
    // drawQuads, with its corners' texture coordinates (BL, BR, TL, TR).
    void drawRect(const Texture2D* texture, BlendMode blend, const Vec2* cornerUVs, const Size& size,
                  const AffineTransform& nodeToOutput, const Color4B& color) {
        if (m_clipEmpty) return;
        placeRectQuad(cornerUVs, size.width, size.height, nodeToOutput, color, reserve(texture, blend, kVerticesPerQuad));
    }
    // Clipping to a rectangle in output coordinates.
    void pushScissor(const Rect& outputRect);
    void popScissor();
    void endFrame();

    std::size_t scissorDepth() const { return m_scissors.size(); }
    // What the current frame has sent so far; still readable after it ends,
    // until the next one begins.
    std::size_t drawCallCount() const { return m_drawCalls; }
    std::size_t quadCount() const { return m_quads; }

protected:
    void setDesignToOutput(const AffineTransform& transform) { m_designToOutput = transform; }
    virtual void onBeginFrame() {}
    virtual void onEndFrame() {}
    // One draw call: consecutive quads of one texture and blend mode.
    virtual void submitBatch(const Texture2D* texture, BlendMode blend, const Vertex* vertices, std::size_t quadCount) = 0;
    // Null turns clipping off; otherwise drawing is kept inside the
    // rectangle, which is never empty.
    virtual void applyScissor(const Rect* outputRect) = 0;

private:
    static constexpr std::size_t kVerticesPerQuad = 4;

    // Room for `count` more vertices of this texture and blend mode; the
    // batch is sent first when either differs.
    Vertex* reserve(const Texture2D* texture, BlendMode blend, std::size_t count) {
        if (texture != m_pendingTexture || blend != m_pendingBlend || m_pendingVertices + count > m_pendingRoom) {
            return startBatchOrGrow(texture, blend, count);
        }
        Vertex* room = m_pending.data() + m_pendingVertices;
        m_pendingVertices += count;
        return room;
    }
    // reserve() when the batch changes or the room runs out.
    Vertex* startBatchOrGrow(const Texture2D* texture, BlendMode blend, std::size_t count);
    void flush();
    void applyTopScissor();

    // Grown, never shrunk: a frame reuses the room of the frames before.
    std::vector<Vertex> m_pending;
    std::size_t m_pendingVertices = 0;
    std::size_t m_pendingRoom = 0;
    const Texture2D* m_pendingTexture = nullptr;
    BlendMode m_pendingBlend = BlendMode::Alpha;
    AffineTransform m_designToOutput;
    std::vector<Rect> m_scissors;
    bool m_clipEmpty = false;
    std::size_t m_drawCalls = 0;
    std::size_t m_quads = 0;
};

}  // namespace eng
