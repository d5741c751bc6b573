/*
 * Puts the engine's shared singletons and the game manager into a known state before a test and
 * lets go of that state after it. SetUp runs from the content folder through store, audio and
 * clock to the manager, and the helpers then change that world while the test runs. The clock
 * helpers share `zoneOffsetHours`, so a zone has to be set before a local hour is worked out from
 * it.
 */
#include "tests/support/CoreFixture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <fstream>
#include <memory>

#include "game/core/GameManager.h"
#include "game/core/Res.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/platform/Clock.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/TextureCache.h"
#include "engine/storage/UserDefaults.h"
#include "tests/support/TempFolder.h"

void CoreFixture::SetUp() {
    folder = TempFolder::forRunningTest("lastwall-core-");
    eng::FileUtils::instance().setContentRoot(folder.string());
    ASSERT_TRUE(eng::UserDefaults::instance().open(eng::UserDefaults::kInMemory));

    auto backend = std::make_unique<eng::RecordingAudioBackend>();
    audio = backend.get();
    // The move hands ownership to the engine, so `audio` is taken first and only borrows the
    // backend; it must not be used once TearDown has set the backend to null.
    eng::AudioEngine::instance().setBackend(std::move(backend));

    useZone("UTC0", 0);
    setLocalHour(12);

    GameManager* manager = GameManager::sharedInstance();
    manager->setListener(nullptr, nullptr);
    manager->setAudioPauseCount(0);
    GameManager::s_cfgInts[0] = 0;
    Res::str::reset();
}

void CoreFixture::TearDown() {
    // As when the game ends: pictures and frames are let go, and what the
    // test made and handed to the pool is freed.
    eng::SpriteFrameCache::instance().removeAllSpriteFrames();
    eng::TextureCache::instance().removeAllTextures();
    eng::AutoreleasePool::instance().drain();
    eng::UserDefaults::instance().close();
    eng::AudioEngine::instance().setBackend(nullptr);
    eng::Clock::useSystemTime();
    eng::Clock::restoreTimeZone();
    Res::str::reset();
    std::error_code ignored;
    // The error_code overload reports a failed removal through `ignored` instead of throwing out
    // of the teardown.
    std::filesystem::remove_all(folder, ignored);
}

void CoreFixture::useZone(const char* zone, int offsetHours) {
    eng::Clock::setTimeZone(zone);
    zoneOffsetHours = offsetHours;
}

void CoreFixture::setLocalHour(double hours) {
    // Local time minus the zone's offset gives UTC: hour 12 at offset -5 is (12 + 5) * 3600 =
    // 61200 seconds after the base midnight, 17:00 UTC. The cast drops fractions of a second.
    eng::Clock::setFixedTime(kDayStartUtc + static_cast<std::int64_t>((hours - zoneOffsetHours) * 3600));
}

void CoreFixture::advanceHours(double hours) { eng::Clock::advance(static_cast<std::int64_t>(hours * 3600)); }

void CoreFixture::reopenStoreFile() {
    eng::UserDefaults::instance().close();
    ASSERT_TRUE(eng::UserDefaults::instance().open((folder / "settings.db").string()));
}

void CoreFixture::writeContentFile(const std::string& name, const std::string& text) {
    const auto path = folder / name;
    // The name may contain subfolders, which must exist before the stream can create the file.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

void CoreFixture::writePicture(const std::string& name, int width, int height) {
    const auto path = folder / name;
    std::filesystem::create_directories(path.parent_path());
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 200, 160, 0, 255));
    const int status = IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
    ASSERT_EQ(status, 0) << path;
}

std::string CoreFixture::plistDict(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>" + body + "</dict></plist>\n";
}
