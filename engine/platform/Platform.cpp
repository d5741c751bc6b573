/*
 * Keeps one process-wide set of services, filled with the build's defaults on first use, which a
 * host can overwrite piece by piece.
 */
#include "engine/platform/Platform.h"

namespace eng {

namespace {

PlatformServices& current() {
    static PlatformServices services = defaultPlatformServices();
    return services;
}

template <typename Service>
void replaceIfSet(Service& kept, Service& given) {
    // A null pointer or empty function counts as not given: a host that sets just files keeps the
    // other six.
    if (given) kept = std::move(given);
}

}  // namespace

const PlatformServices& Platform::services() {
    return current();
}

void Platform::install(PlatformServices services) {
    PlatformServices& kept = current();
    replaceIfSet(kept.pictures, services.pictures);
    replaceIfSet(kept.fonts, services.fonts);
    replaceIfSet(kept.xml, services.xml);
    replaceIfSet(kept.files, services.files);
    replaceIfSet(kept.time, services.time);
    replaceIfSet(kept.settings, services.settings);
    replaceIfSet(kept.makeWorkQueue, services.makeWorkQueue);
}

}  // namespace eng
