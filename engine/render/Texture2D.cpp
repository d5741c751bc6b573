#include "engine/render/Texture2D.h"

#include <algorithm>
#include <atomic>
#include <optional>
#include <vector>

#include "engine/platform/Mutex.h"
#include "engine/render/TexturePage.h"

namespace eng {

namespace {

// Textures may be decoded on loader threads, so the list is guarded. Never
// freed: cached textures die among the statics at exit, and a host that never
// shut its renderer down (the JVM's) leaves the renderer on the list, so the
// list must outlive every static whatever order they were made in.
struct ObserverList {
    Mutex mutex;
    std::vector<Texture2D::Observer*> observers;
};

ObserverList& observerList() {
    static auto* const list = new ObserverList();
    return *list;
}

// Textures may be made on loader threads.
std::atomic<std::size_t> s_liveTextures{0};

}  // namespace

Texture2D* Texture2D::createWithImage(Image image, const std::string& name) {
    if (image.empty()) return nullptr;
    Texture2D* texture = new Texture2D();
    texture->m_name = name;
    texture->setOwnPixels(std::move(image));
    texture->autorelease();
    return texture;
}

Texture2D* Texture2D::createInPage(Image image, const std::string& name) {
    if (image.empty()) return nullptr;
    std::optional<TexturePage::Placement> placement = TexturePage::place(image);
    if (!placement) return createWithImage(std::move(image), name);
    Texture2D* texture = new Texture2D();
    texture->m_name = name;
    texture->m_width = image.width();
    texture->m_height = image.height();
    const Texture2D* page = placement->page->texture();
    texture->m_page = std::move(placement->page);
    texture->m_slot = placement->slot;
    texture->m_drawTexture = page;
    texture->m_originX = placement->x;
    texture->m_originY = placement->y;
    texture->m_drawWide = static_cast<float>(page->pixelsWide());
    texture->m_drawHigh = static_cast<float>(page->pixelsHigh());
    texture->autorelease();
    return texture;
}

void Texture2D::setOwnPixels(Image image) {
    m_width = image.width();
    m_height = image.height();
    m_image = std::move(image);
    m_drawWide = static_cast<float>(m_width);
    m_drawHigh = static_cast<float>(m_height);
}

Texture2D::Texture2D() { ++s_liveTextures; }

std::size_t Texture2D::liveCount() { return s_liveTextures.load(); }

Texture2D::~Texture2D() {
    --s_liveTextures;
    {
        ObserverList& list = observerList();
        MutexLock lock(list.mutex);
        for (Observer* observer : list.observers) observer->textureDestroyed(this);
    }
    if (m_page) m_page->remove(m_slot);
}

bool Texture2D::replaceImage(Image&& image) {
    if (m_page || image.empty()) return false;
    setOwnPixels(std::move(image));
    ++m_generation;
    return true;
}

void Texture2D::addObserver(Observer* observer) {
    ObserverList& list = observerList();
    MutexLock lock(list.mutex);
    list.observers.push_back(observer);
}

void Texture2D::removeObserver(Observer* observer) {
    ObserverList& list = observerList();
    MutexLock lock(list.mutex);
    std::erase(list.observers, observer);
}

}  // namespace eng
