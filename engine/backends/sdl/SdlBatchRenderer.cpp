/*
 * Draws batches of quads through an SDL_Renderer, keeping an SDL texture for each Texture2D it has
 * drawn. onBeginFrame() sets the mapping from design space to output and clears the picture;
 * submitBatch() then finds or uploads the texture, sets the blend mode and hands the vertices to
 * SDL without copying them. The renderer observes Texture2D, so a destroyed texture leaves the
 * cache at once. shutdown() undoes all of this and may run twice, once from a derived class and
 * once from the destructor.
 */
#include "engine/backends/sdl/SdlBatchRenderer.h"

#include <SDL.h>

#include <cmath>
#include <cstddef>

#include "engine/base/Log.h"

namespace eng {

namespace {

// Made through a surface over the image's bytes, so that SDL picks the
// texture format it picks for any RGBA32 surface.
SDL_Texture* upload(SDL_Renderer* renderer, const Image& image) {
    if (image.empty()) {
        SDL_SetError("the texture has no pixels of its own");
        return nullptr;
    }
    // The surface only borrows the image's bytes: SDL does not write to them here, and freeing the
    // surface leaves them alone.
    SDL_Surface* view =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.data()), image.width(), image.height(), 32,
                                           static_cast<int>(image.stride()), SDL_PIXELFORMAT_RGBA32);
    if (!view) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, view);
    SDL_FreeSurface(view);
    return texture;
}

}  // namespace

// SDL reads the batch in place, a vertex's colour bytes as one SDL_Color.
static_assert(sizeof(SDL_Color) == 4 && offsetof(Vertex, a) == offsetof(Vertex, r) + 3,
              "a vertex's colour must read as an SDL_Color");

namespace {

SDL_BlendMode toSdl(BlendMode blend) {
    return blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

}  // namespace

SdlBatchRenderer::SdlBatchRenderer(SDL_Renderer* renderer, bool smoothFiltering)
    : m_renderer(renderer), m_smoothFiltering(smoothFiltering) {
    Texture2D::addObserver(this);
}

SdlBatchRenderer::~SdlBatchRenderer() {
    shutdown();
}

void SdlBatchRenderer::shutdown() {
    Texture2D::removeObserver(this);
    // Textures belong to the renderer, so they are destroyed while it still exists.
    reloadAllTextures();
    if (m_renderer) SDL_DestroyRenderer(m_renderer);
    m_renderer = nullptr;
}

void SdlBatchRenderer::reloadAllTextures() {
    for (auto& [texture, cached] : m_textures) SDL_DestroyTexture(cached.texture);
    m_textures.clear();
}

// The cache is keyed by address, and a later Texture2D could be given the same one; without this
// it might find the old picture.
void SdlBatchRenderer::textureDestroyed(const Texture2D* texture) {
    auto it = m_textures.find(texture);
    if (it == m_textures.end()) return;
    SDL_DestroyTexture(it->second.texture);
    m_textures.erase(it);
}

SDL_Texture* SdlBatchRenderer::sdlTextureFor(const Texture2D* texture) {
    // A first use adds an empty entry. A failed upload leaves its texture null, so the next draw
    // tries again.
    CachedTexture& cached = m_textures[texture];
    if (cached.texture && cached.generation == texture->generation()) return cached.texture;
    if (cached.texture) SDL_DestroyTexture(cached.texture);
    cached.texture = upload(m_renderer, texture->image());
    cached.generation = texture->generation();
    if (!cached.texture) {
        log("renderer: cannot upload texture '%s': %s", texture->name().c_str(), SDL_GetError());
    } else {
        SDL_SetTextureScaleMode(cached.texture, m_smoothFiltering ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    }
    return cached.texture;
}

void SdlBatchRenderer::onBeginFrame() {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(m_renderer, &width, &height);
    // An 800 x 480 design on a 1600 x 960 output gives scales of 2 and 2; design y 0 lands on row
    // 960 and y 480 on row 0. An empty design side falls back to a scale of 1.
    const float scaleX = m_designSize.width > 0.0f ? static_cast<float>(width) / m_designSize.width : 1.0f;
    const float scaleY = m_designSize.height > 0.0f ? static_cast<float>(height) / m_designSize.height : 1.0f;
    // Stretched on each axis, y flipped to SDL's downward rows.
    setDesignToOutput({scaleX, 0.0f, 0.0f, -scaleY, 0.0f, m_designSize.height * scaleY});
    SDL_SetRenderDrawColor(m_renderer, m_clearColor.r, m_clearColor.g, m_clearColor.b, m_clearColor.a);
    // A clip left from the frame before must not cut this one.
    SDL_RenderSetClipRect(m_renderer, nullptr);
    SDL_RenderClear(m_renderer);
}

// The pattern is the same for every batch, so the list only grows and is reused. Quad 1 adds 4, 5,
// 6, 6, 5, 7.
void SdlBatchRenderer::growIndices(std::size_t quadCount) {
    // Two triangles per quad over the corners BL, BR, TL, TR.
    for (std::size_t quad = m_indices.size() / 6; quad < quadCount; ++quad) {
        const int base = static_cast<int>(quad * 4);
        m_indices.insert(m_indices.end(), {base, base + 1, base + 2, base + 2, base + 1, base + 3});
    }
}

void SdlBatchRenderer::submitBatch(const Texture2D* texture, BlendMode blend, const Vertex* vertices,
                                   std::size_t quadCount) {
    SDL_Texture* sdlTexture = nullptr;
    if (texture) {
        sdlTexture = sdlTextureFor(texture);
        // The batch is skipped; sdlTextureFor() has already logged why.
        if (!sdlTexture) return;
        SDL_SetTextureBlendMode(sdlTexture, toSdl(blend));
    } else {
        // Without a texture, SDL takes the blend mode from the renderer's draw state instead.
        SDL_SetRenderDrawBlendMode(m_renderer, toSdl(blend));
    }
    growIndices(quadCount);
    const int vertexCount = static_cast<int>(quadCount * 4);
    constexpr int kStride = sizeof(Vertex);
    // Positions, colours and texture coordinates are read from the same array, one Vertex apart.
    // The index list may be longer than this batch needs, so its count is passed explicitly.
    if (SDL_RenderGeometryRaw(m_renderer, sdlTexture, &vertices->x, kStride,
                              reinterpret_cast<const SDL_Color*>(&vertices->r), kStride, &vertices->u, kStride,
                              vertexCount, m_indices.data(), static_cast<int>(quadCount * 6), sizeof(int)) != 0) {
        log("renderer: SDL_RenderGeometry failed: %s", SDL_GetError());
    }
}

void SdlBatchRenderer::applyScissor(const Rect* outputRect) {
    if (!outputRect) {
        SDL_RenderSetClipRect(m_renderer, nullptr);
        return;
    }
    // Edges are rounded, not the width, so rectangles that share an edge still meet: 10.4 to 20.6
    // becomes 10 to 21, and a neighbour starting at 20.6 starts at 21.
    const int x0 = static_cast<int>(std::lround(outputRect->minX()));
    const int x1 = static_cast<int>(std::lround(outputRect->maxX()));
    const int y0 = static_cast<int>(std::lround(outputRect->minY()));
    const int y1 = static_cast<int>(std::lround(outputRect->maxY()));
    const SDL_Rect clip{x0, y0, x1 - x0, y1 - y0};
    SDL_RenderSetClipRect(m_renderer, &clip);
}

}  // namespace eng
