/*
 * Chooses the concrete services for the native build and hands them over in one PlatformServices,
 * so the rest of the engine can work through the platform interfaces.
 */
#include <memory>

#include "engine/backends/expat/ExpatXmlReader.h"
#include "engine/backends/native/ThreadWorkQueue.h"
#include "engine/backends/posix/PosixFileSystem.h"
#include "engine/backends/posix/PosixTimeSource.h"
#include "engine/backends/sdl/SdlFontProvider.h"
#include "engine/backends/sqlite/SqliteSettingsBackend.h"
#include "engine/backends/sdl/SdlPictureCodec.h"
#include "engine/platform/Platform.h"

namespace eng {

namespace {

// Lets the settings path and backend be requested later, without opening anything while the
// services are being assembled.
class SqliteSettingsStorage : public SettingsStorage {
public:
    std::string defaultPath(const std::string& dataDir) const override {
        return SqliteSettingsBackend::defaultPath(dataDir);
    }
    std::unique_ptr<SettingsBackend> makeBackend() const override { return std::make_unique<SqliteSettingsBackend>(); }
};

}  // namespace

PlatformServices defaultPlatformServices() {
    PlatformServices services;
    services.pictures = std::make_shared<SdlPictureCodec>();
    services.fonts = std::make_shared<SdlFontProvider>();
    services.xml = std::make_shared<ExpatXmlReader>();
    services.files = std::make_shared<PosixFileSystem>();
    services.time = std::make_shared<PosixTimeSource>();
    services.settings = std::make_shared<SqliteSettingsStorage>();
    // A factory rather than a shared object: each call makes a separate queue with its own worker
    // limit, owned by the caller.
    services.makeWorkQueue = [](unsigned maxWorkers) { return std::make_unique<ThreadWorkQueue>(maxWorkers); };
    return services;
}

}  // namespace eng
