#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/render/Renderer.h"

namespace eng {

// Draws nothing: logic tests and benchmarks read what a real backend would
// have been sent from the counts every renderer keeps, and the textures the
// frame drew from.
class NullRenderer : public Renderer {
public:
    std::size_t frameCount() const { return m_frames; }
    // Distinct textures (flat colour counting as one) of the current frame,
    // readable until the next one begins.
    std::size_t textureCount() const { return m_textures.size(); }

protected:
    void onBeginFrame() override { m_textures.clear(); }
    void onEndFrame() override { ++m_frames; }
    void submitBatch(const Texture2D* texture, BlendMode /*blend*/, const Vertex* /*vertices*/,
                     std::size_t /*quadCount*/) override {
        if (std::find(m_textures.begin(), m_textures.end(), texture) == m_textures.end()) m_textures.push_back(texture);
    }
    void applyScissor(const Rect* /*outputRect*/) override {}

private:
    std::size_t m_frames = 0;
    std::vector<const Texture2D*> m_textures;
};

}  // namespace eng
