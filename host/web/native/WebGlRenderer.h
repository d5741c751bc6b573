#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"

// Hands the frame's batches to the page's WebGL drawing (host/web/page/
// gl.js). Its output space is the design space itself (800 x 480, y up): the
// page's vertex shader maps it to the letterboxed viewport. A texture goes
// over once, under an id of its own, and again when its pixels change or
// after the browser lost and restored the graphics context.
class WebGlRenderer : public eng::Renderer, private eng::Texture2D::Observer {
public:
    WebGlRenderer();
    ~WebGlRenderer() override;
    WebGlRenderer(const WebGlRenderer&) = delete;
    WebGlRenderer& operator=(const WebGlRenderer&) = delete;

    // The page made a new context: each texture is uploaded again when next drawn.
    void reloadAllTextures() override;

protected:
    void onBeginFrame() override;
    void submitBatch(const eng::Texture2D* texture, eng::BlendMode blend, const eng::Vertex* vertices,
                     std::size_t quadCount) override;
    void applyScissor(const eng::Rect* outputRect) override;

private:
    struct Upload {
        int32_t id = 0;
        unsigned generation = 0;
    };

    void textureDestroyed(const eng::Texture2D* texture) override;
    int32_t uploaded(const eng::Texture2D* texture);

    std::unordered_map<const eng::Texture2D*, Upload> m_uploads;
    int32_t m_nextId = 1;
};
