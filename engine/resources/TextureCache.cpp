#include "engine/resources/TextureCache.h"

#include "engine/platform/Director.h"
#include "engine/resources/AsyncPictureLoader.h"
#include "engine/resources/ContentLog.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/PictureDecoder.h"

namespace eng {

TextureCache& TextureCache::instance() {
    // The director is made first so that it outlives the cache: workers post
    // to its scheduler until the cache has joined them.
    Director::instance();
    static TextureCache cache;
    return cache;
}

TextureCache::TextureCache()
    : m_loader(std::make_unique<AsyncPictureLoader>(
          [this] { Director::instance().scheduler().post([this] { deliverOneFinished(); }); })) {}

TextureCache::~TextureCache() = default;

Texture2D* TextureCache::cached(const std::string& key) const {
    const auto found = m_textures.find(key);
    return found == m_textures.end() ? nullptr : found->second.get();
}

Texture2D* TextureCache::store(const std::string& key, Image image, const std::string& name) {
    // Cached pictures are never redrawn, so they may share pages.
    Texture2D* texture = Texture2D::createInPage(std::move(image), name);
    if (texture) m_textures[key].reset(texture);
    return texture;
}

Texture2D* TextureCache::addImage(const std::string& name) {
    const std::string key = FileUtils::instance().fullPath(name);
    if (Texture2D* texture = cached(key)) return texture;
    std::string error;
    Image image = PictureDecoder::decodeFile(key, &error);
    if (image.empty()) {
        ContentLog::cannotUse(key, error);
        return nullptr;
    }
    return store(key, std::move(image), name);
}

void TextureCache::addImageAsync(const std::string& name, std::function<void(Texture2D*)> done) {
    const std::string key = FileUtils::instance().fullPath(name);
    Waiting& waiting = m_waiting[key];
    waiting.completions.push_back(std::move(done));
    if (waiting.completions.size() > 1) return;  // an answer is already on its way
    waiting.name = name;
    if (Texture2D* texture = cached(key)) {
        // Answered in a later step all the same: callers count on the
        // call-back never running inside this call.
        Director::instance().scheduler().post([this, key, kept = Ref<Texture2D>(texture), drops = m_dropCount] {
            if (drops == m_dropCount) complete(key, kept.get());
        });
        return;
    }
    m_loader->load(key);
}

void TextureCache::deliverOneFinished() {
    AsyncPictureLoader::Finished finished;
    if (!m_loader->takeFinished(finished)) return;
    Texture2D* texture = cached(finished.path);
    // One loaded synchronously meanwhile is kept.
    if (!texture && finished.image.empty()) {
        ContentLog::cannotUse(finished.path, finished.error);
    } else if (!texture) {
        texture = store(finished.path, std::move(finished.image), m_waiting[finished.path].name);
    }
    complete(finished.path, texture);
}

void TextureCache::complete(const std::string& key, Texture2D* texture) {
    const auto found = m_waiting.find(key);
    if (found == m_waiting.end()) return;
    // Taken out first: a call-back may ask for the same picture again.
    std::vector<Completion> completions = std::move(found->second.completions);
    m_waiting.erase(found);
    // Kept alive through the call-backs, which may remove it from the cache.
    const Ref<Texture2D> kept(texture);
    for (Completion& done : completions) {
        if (done) done(texture);
    }
}

Texture2D* TextureCache::textureForName(const std::string& name) const {
    return cached(FileUtils::instance().fullPath(name));
}

void TextureCache::removeTextureForName(const std::string& name) {
    m_textures.erase(FileUtils::instance().fullPath(name));
}

void TextureCache::removeAllTextures() {
    m_textures.clear();
}

void TextureCache::waitForAsyncLoads() {
    m_loader->waitUntilIdle();
}

void TextureCache::dropAsyncLoads() {
    // Notices already posted for the freed pictures find nothing to take.
    m_loader->cancelAll();
    m_waiting.clear();
    ++m_dropCount;
}

}  // namespace eng
