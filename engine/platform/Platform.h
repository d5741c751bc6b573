#pragma once

#include <functional>
#include <memory>

#include "engine/platform/FileSystem.h"
#include "engine/platform/FontProvider.h"
#include "engine/platform/PictureCodec.h"
#include "engine/platform/SettingsBackend.h"
#include "engine/platform/TimeSource.h"
#include "engine/platform/WorkQueue.h"
#include "engine/platform/XmlReader.h"

namespace eng {

// The platform services the engine uses, one implementation each per host.
struct PlatformServices {
    std::shared_ptr<PictureCodec> pictures = nullptr;
    std::shared_ptr<FontProvider> fonts = nullptr;
    std::shared_ptr<XmlReader> xml = nullptr;
    std::shared_ptr<FileSystem> files = nullptr;
    std::shared_ptr<TimeSource> time = nullptr;
    std::shared_ptr<SettingsStorage> settings = nullptr;
    // A new work queue of at most `maxWorkers` workers: threads, or the
    // main loop's later steps (SingleThreadWorkQueue) on a platform without.
    std::function<std::unique_ptr<WorkQueue>(unsigned maxWorkers)> makeWorkQueue = nullptr;
};

// Where the engine finds its platform services: the build's defaults until a
// host installs its own.
class Platform {
public:
    static const PlatformServices& services();
    // Replaces each service that `services` sets and keeps the others. Hosts
    // and tests call it on the main thread while nothing is using them.
    static void install(PlatformServices services);

    static PictureCodec& pictures() { return *services().pictures; }
    static FontProvider& fonts() { return *services().fonts; }
    static XmlReader& xml() { return *services().xml; }
    static FileSystem& files() { return *services().files; }
    static TimeSource& time() { return *services().time; }
    static SettingsStorage& settings() { return *services().settings; }
};

// The build's own services, defined once by the backend library linked into
// the program (engine/backends/native for desktop, headless and the JVM).
PlatformServices defaultPlatformServices();

}  // namespace eng
