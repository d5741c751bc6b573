#include <memory>

#include "engine/backends/expat/ExpatXmlReader.h"
#include "engine/backends/sdl/SdlFontProvider.h"
#include "engine/backends/sdl/SdlPictureCodec.h"
#include "engine/platform/Platform.h"

namespace eng {

PlatformServices defaultPlatformServices() {
    PlatformServices services;
    services.pictures = std::make_shared<SdlPictureCodec>();
    services.fonts = std::make_shared<SdlFontProvider>();
    services.xml = std::make_shared<ExpatXmlReader>();
    return services;
}

}  // namespace eng
