#pragma once

#include <cstddef>

#include "engine/render/Renderer.h"

namespace eng {

// Draws nothing: logic tests and benchmarks read what a real backend would
// have been sent from the counts every batching renderer keeps.
class NullRenderer : public Renderer {
public:
    std::size_t frameCount() const { return m_frames; }

protected:
    void onEndFrame() override { ++m_frames; }
    void submitBatch(const Texture2D* /*texture*/, BlendMode /*blend*/, const Vertex* /*vertices*/,
                     std::size_t /*quadCount*/) override {}
    void applyScissor(const Rect* /*outputRect*/) override {}

private:
    std::size_t m_frames = 0;
};

}  // namespace eng
