#pragma once

#include <memory>

#include "engine/platform/FontProvider.h"
#include "engine/platform/PictureCodec.h"

namespace eng {

// The platform services the engine uses, one implementation each per host.
struct PlatformServices {
    std::shared_ptr<PictureCodec> pictures = nullptr;
    std::shared_ptr<FontProvider> fonts = nullptr;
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
};

// The build's own services, defined once by the backend library linked into
// the program (engine/backends/native for desktop, headless and the JVM).
PlatformServices defaultPlatformServices();

}  // namespace eng
