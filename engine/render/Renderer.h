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
// rules every backend shares: quads of one texture and blend mode are held
// back in a batch, which goes out as one draw call when the clip changes or
// the frame ends. A quad of another texture starts a new batch, unless a
// recent batch of its own texture can take it: one after which nothing it
// overlaps was drawn, so that drawing it earlier changes no pixel. Sprites
// of a few sheets mixed in one layer (zombies of several kinds in depth
// order) so come out in a few calls. Scissors nest by intersection; while
// the clip is empty nothing is drawn.
//
// A frame hands everything over in the backend's output coordinates (its
// visit starts from designToOutput()), so each vertex is written once, in
// the form the backend sends on.
class Renderer {
public:
    virtual ~Renderer() = default;

    // Forgets what the backend made from textures, after its graphics
    // context was lost; each is made again from its pixels when next drawn.
    virtual void reloadAllTextures() {}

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
        if (quadCount == 0 || !local) return;
        const std::size_t count = quadCount * kVerticesPerQuad;
        if (hasRoomInCurrentBatch(texture, blend, count)) {
            transformVertices(local, count, nodeToOutput, color, takeRoom(count));
            return;
        }
        drawQuadsInAnotherBatch(texture, blend, local, count, nodeToOutput, color);
    }
    // One quad covering (0, 0)-(size) of a node's space, the common case of
    // drawQuads, with its corners' texture coordinates (BL, BR, TL, TR).
    void drawRect(const Texture2D* texture, BlendMode blend, const Vec2* cornerUVs, const Size& size,
                  const AffineTransform& nodeToOutput, const Color4B& color) {
        if (hasRoomInCurrentBatch(texture, blend, kVerticesPerQuad)) {
            placeRectQuad(cornerUVs, size.width, size.height, nodeToOutput, color, takeRoom(kVerticesPerQuad));
            return;
        }
        drawRectInAnotherBatch(texture, blend, cornerUVs, size, nodeToOutput, color);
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
    // How many batches back a quad may go; bounds the search per quad.
    static constexpr std::size_t kLookBack = 32;

    // Grown, never shrunk, and reused: a frame needs no new memory once the
    // frames before have made room.
    struct Batch {
        const Texture2D* texture = nullptr;
        BlendMode blend = BlendMode::Alpha;
        std::vector<Vertex> vertices;
        std::size_t used = 0;
        // The output area of the first `bounded` vertices, worked out only
        // when a later quad asks whether it may pass this batch.
        Rect bounds;
        std::size_t bounded = 0;
    };

    // Whether the last batch is of this texture and blend mode and has room
    // left. Never while the clip is empty: emptying it flushes the batches,
    // which leaves no room, and no batch is opened until it is not empty.
    bool hasRoomInCurrentBatch(const Texture2D* texture, BlendMode blend, std::size_t count) const {
        return texture == m_currentTexture && blend == m_currentBlend && count <= m_roomLeft;
    }
    Vertex* takeRoom(std::size_t count) {
        Vertex* room = m_room;
        m_room += count;
        m_roomLeft -= count;
        return room;
    }
    // The rest of drawQuads and drawRect, out of line so that the common
    // case above stays small where it is inlined.
    void drawQuadsInAnotherBatch(const Texture2D* texture, BlendMode blend, const Vertex* local, std::size_t count,
                                 const AffineTransform& nodeToOutput, Color4B color);
    void drawRectInAnotherBatch(const Texture2D* texture, BlendMode blend, const Vec2* cornerUVs, const Size& size,
                                const AffineTransform& nodeToOutput, Color4B color);
    Vertex* scratch(std::size_t count);
    // Moves the scratch quads into the batch that may take them, or a new one.
    void placeScratch(const Texture2D* texture, BlendMode blend, std::size_t count);
    // Whether a quad covering area may join that open batch: it must not
    // touch any batch drawn after it.
    bool mayJoin(std::size_t batchIndex, const Rect& area);
    static void append(Batch& batch, const Vertex* vertices, std::size_t count);
    // The last batch's fill is kept in m_room while quads go straight in;
    // these write it back to the batch and take it up again.
    void leaveCurrent();
    void enterCurrent(Batch* batch);
    static const Rect& boundsOf(Batch& batch);
    void flush();
    void applyTopScissor();

    std::vector<Batch> m_batches;
    std::size_t m_openBatches = 0;
    Batch* m_current = nullptr;  // the last open batch
    const Texture2D* m_currentTexture = nullptr;
    BlendMode m_currentBlend = BlendMode::Alpha;
    Vertex* m_room = nullptr;
    std::size_t m_roomLeft = 0;
    std::vector<Vertex> m_scratch;
    AffineTransform m_designToOutput;
    std::vector<Rect> m_scissors;
    bool m_clipEmpty = false;
    std::size_t m_drawCalls = 0;
    std::size_t m_quads = 0;
};

}  // namespace eng
