// The browser's platform services: everything the engine asks of a
// platform comes from the page, on the one thread there is.
#include <memory>

#include "engine/platform/Platform.h"
#include "engine/platform/SingleThreadWorkQueue.h"
#include "host/ContentFolder.h"
#include "host/web/native/DomXmlReader.h"
#include "host/web/native/IndexedDbSettingsBackend.h"
#include "host/web/native/WebFileSystem.h"
#include "host/web/native/WebFontProvider.h"
#include "host/web/native/WebPictureCodec.h"
#include "host/web/native/WebTimeSource.h"

namespace {

// One store per browser profile and origin: the page's IndexedDB database.
class IndexedDbStorage : public eng::SettingsStorage {
public:
    std::string defaultPath(const std::string&) const override { return "indexeddb:lastwall"; }
    std::unique_ptr<eng::SettingsBackend> makeBackend() const override {
        return std::make_unique<IndexedDbSettingsBackend>();
    }
};

}  // namespace

eng::PlatformServices eng::defaultPlatformServices() {
    PlatformServices services;
    services.pictures = std::make_shared<WebPictureCodec>();
    services.fonts = std::make_shared<WebFontProvider>();
    services.xml = std::make_shared<DomXmlReader>();
    services.files = std::make_shared<WebFileSystem>();
    services.time = std::make_shared<WebTimeSource>();
    services.makeWorkQueue = [](unsigned) { return std::make_unique<eng::SingleThreadWorkQueue>(); };
    services.settings = std::make_shared<IndexedDbStorage>();
    return services;
}

// The content the page fetched.
std::string ContentFolder::ofProgram() { return WebFileSystem::kContentRoot; }
