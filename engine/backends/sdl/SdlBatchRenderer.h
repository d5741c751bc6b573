#pragma once

#include <unordered_map>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace eng {

// Sends batches through an SDL_Renderer with SDL_RenderGeometry. The design
// space is stretched to the output on each axis with y pointing up. SDL
// textures are made from each Texture2D's pixels on first use and kept, and
// made again when the pixels change or after reloadAllTextures().
class SdlBatchRenderer : public Renderer, private Texture2D::Observer {
public:
    ~SdlBatchRenderer() override;

    void setDesignSize(const Size& size) { m_designSize = size; }
    const Size& designSize() const { return m_designSize; }
    void setClearColor(const Color4B& color) { m_clearColor = color; }

    // Forgets every SDL texture, e.g. after the graphics context was lost;
    // each is re-created from its pixels when next drawn.
    void reloadAllTextures() override;
    std::size_t cachedTextureCount() const { return m_textures.size(); }

    SDL_Renderer* sdlRenderer() const { return m_renderer; }

protected:
    // Takes ownership of the renderer. Smooth filtering suits a window
    // that stretches the picture; pixel checks want exact texels.
    SdlBatchRenderer(SDL_Renderer* renderer, bool smoothFiltering);
    // Frees the textures and the renderer; derived classes call it before
    // freeing what the renderer draws into.
    void shutdown();

    void onBeginFrame() override;
    void submitBatch(const Texture2D* texture, BlendMode blend, const Vertex* vertices, std::size_t quadCount) override;
    void applyScissor(const Rect* outputRect) override;

private:
    struct CachedTexture {
        SDL_Texture* texture = nullptr;
        unsigned generation = 0;
    };

    void textureDestroyed(const Texture2D* texture) override;
    SDL_Texture* sdlTextureFor(const Texture2D* texture);
    void growIndices(std::size_t quadCount);

    SDL_Renderer* m_renderer = nullptr;
    std::unordered_map<const Texture2D*, CachedTexture> m_textures;
    std::vector<int> m_indices;
    Size m_designSize{800.0f, 480.0f};
    Color4B m_clearColor{0, 0, 0, 255};
    bool m_smoothFiltering = false;
};

}  // namespace eng
