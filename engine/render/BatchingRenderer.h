#pragma once

#include <cstddef>
#include <vector>

#include "engine/render/Renderer.h"

namespace eng {

// The batching and scissor rules every backend shares: quads are held back
// while they keep the same texture and blend mode, and go out as one draw
// call when either changes, when the clip changes or when the frame ends.
// Scissors nest by intersection; while the clip is empty nothing is drawn.
class BatchingRenderer : public Renderer {
public:
    void beginFrame() final;
    void drawQuads(const Texture2D* texture, BlendMode blend, const Vertex* vertices, std::size_t quadCount) final;
    void pushScissor(const Rect& designRect) final;
    void popScissor() final;
    void endFrame() final;

    std::size_t scissorDepth() const { return m_scissors.size(); }

protected:
    virtual void onBeginFrame() {}
    virtual void onEndFrame() {}
    // One draw call: consecutive quads of one texture and blend mode.
    virtual void submitBatch(const Texture2D* texture, BlendMode blend, const Vertex* vertices, std::size_t quadCount) = 0;
    // Null turns clipping off; otherwise drawing is kept inside the
    // design-space rectangle, which is never empty.
    virtual void applyScissor(const Rect* designRect) = 0;

private:
    void flush();
    void applyTopScissor();
    bool clipIsEmpty() const;

    std::vector<Vertex> m_pending;
    const Texture2D* m_pendingTexture = nullptr;
    BlendMode m_pendingBlend = BlendMode::Alpha;
    std::vector<Rect> m_scissors;
};

}  // namespace eng
