#include <memory>

#include "engine/backends/expat/ExpatXmlReader.h"
#include "engine/backends/native/ThreadWorkQueue.h"
#include "engine/backends/posix/PosixFileSystem.h"
#include "engine/backends/posix/PosixTimeSource.h"
#include "engine/backends/sdl/SdlFontProvider.h"
#include "engine/backends/sdl/SdlPictureCodec.h"
#include "engine/platform/Platform.h"

namespace eng {

PlatformServices defaultPlatformServices() {
    PlatformServices services;
    services.pictures = std::make_shared<SdlPictureCodec>();
    services.fonts = std::make_shared<SdlFontProvider>();
    services.xml = std::make_shared<ExpatXmlReader>();
    services.files = std::make_shared<PosixFileSystem>();
    services.time = std::make_shared<PosixTimeSource>();
    services.makeWorkQueue = [](unsigned maxWorkers) { return std::make_unique<ThreadWorkQueue>(maxWorkers); };
    return services;
}

}  // namespace eng
