/*
 * Turns the renderer's batches into page calls and keeps, for each texture, the page id and the
 * generation last sent. Drawing a batch uploads its texture first if needed, so pixels go over
 * only for textures in use. Being a texture observer lets it drop an entry when its texture dies.
 */
#include "host/web/native/WebGlRenderer.h"

#include <cstddef>

#include "engine/base/Image.h"
#include "host/web/native/WebImports.h"

// gl.js reads vertices as 20 bytes: x, y, r g b a, u, v.
static_assert(sizeof(eng::Vertex) == 20 && offsetof(eng::Vertex, r) == 8 && offsetof(eng::Vertex, u) == 12,
              "the page reads vertices in this layout");

WebGlRenderer::WebGlRenderer() { eng::Texture2D::addObserver(this); }

WebGlRenderer::~WebGlRenderer() {
    eng::Texture2D::removeObserver(this);
    for (const auto& [texture, upload] : m_uploads) lw_gl_forget(upload.id);
}

// Numbering goes on from m_nextId, so textures get fresh ids in the new context.
void WebGlRenderer::reloadAllTextures() { m_uploads.clear(); }

void WebGlRenderer::onBeginFrame() { lw_gl_begin(); }

void WebGlRenderer::textureDestroyed(const eng::Texture2D* texture) {
    const auto it = m_uploads.find(texture);
    if (it == m_uploads.end()) return;
    lw_gl_forget(it->second.id);
    // The map is keyed by address: a later texture at the same address must not inherit this id
    // and generation.
    m_uploads.erase(it);
}

int32_t WebGlRenderer::uploaded(const eng::Texture2D* texture) {
    Upload& upload = m_uploads[texture];
    // Zero marks a new entry; ids start at 1 because the page draws id 0 as flat colour.
    if (upload.id == 0) upload.id = m_nextId++;
    if (upload.generation != texture->generation()) {
        const eng::Image& image = texture->image();
        lw_gl_upload(upload.id, image.width(), image.height(), image.data());
        upload.generation = texture->generation();
    }
    return upload.id;
}

void WebGlRenderer::submitBatch(const eng::Texture2D* texture, eng::BlendMode blend, const eng::Vertex* vertices,
                                std::size_t quadCount) {
    // No texture means flat colour and is drawn; a texture with an empty image skips the batch.
    const bool drawable = texture == nullptr || !texture->image().empty();
    if (!drawable) return;
    lw_gl_draw(texture == nullptr ? 0 : uploaded(texture), blend == eng::BlendMode::Additive ? 1 : 0, vertices,
               static_cast<int32_t>(quadCount));
}

void WebGlRenderer::applyScissor(const eng::Rect* outputRect) {
    if (outputRect == nullptr) {
        lw_gl_scissor(0, 0.0f, 0.0f, 0.0f, 0.0f);
        return;
    }
    lw_gl_scissor(1, outputRect->origin.x, outputRect->origin.y, outputRect->size.width, outputRect->size.height);
}
