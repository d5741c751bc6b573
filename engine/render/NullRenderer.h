#pragma once

#include <cstddef>

#include "engine/render/BatchingRenderer.h"

namespace eng {

// Draws nothing; counts what a real backend would send, for logic tests.
// The counts cover the current frame and stay readable after it ends until
// the next one begins.
class NullRenderer : public BatchingRenderer {
public:
    std::size_t quadCount() const { return m_quads; }
    std::size_t drawCallCount() const { return m_drawCalls; }
    std::size_t frameCount() const { return m_frames; }

protected:
    void onBeginFrame() override;
    void onEndFrame() override { ++m_frames; }
    void submitBatch(const Texture2D* texture, BlendMode blend, const Vertex* vertices, std::size_t quadCount) override;
    void applyScissor(const Rect* /*designRect*/) override {}

private:
    std::size_t m_quads = 0;
    std::size_t m_drawCalls = 0;
    std::size_t m_frames = 0;
};

}  // namespace eng
