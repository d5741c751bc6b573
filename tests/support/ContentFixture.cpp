/*
 * Gives each content test empty caches and its own override folder, and undoes both afterwards.
 * Tests write files there with writeOverrideFile() and let the readers load them. The caches are
 * static and shared by the whole process, so they are cleared on both sides of a test.
 */
#include "tests/support/ContentFixture.h"

#include <filesystem>
#include <fstream>

#include "game/battle/content/Route.h"
#include "game/battle/content/Waves.h"
#include "game/core/GameManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/resources/FileUtils.h"

void ContentFixture::SetUp() {
    CoreFixture::SetUp();
    std::filesystem::create_directories(overrideFolder());
    eng::FileUtils::instance().setOverrideFolder(overrideFolder());
    GameManager::sharedInstance()->setSoundEnabled(true);
    clearCaches();
}

void ContentFixture::TearDown() {
    // Clearing comes before the drain: the caches drop their references first, so objects left to
    // the pool can be freed by it.
    clearCaches();
    // As at the end of a frame: what the test made and let go is freed, so
    // that no timer of it runs into the next test.
    eng::AutoreleasePool::instance().drain();
    eng::FileUtils::instance().setOverrideFolder("/sdcard/");
    CoreFixture::TearDown();
}

// The closing slash matters, as file names are appended to this string directly.
std::string ContentFixture::overrideFolder() const { return (folder / "sdcard").string() + "/"; }

void ContentFixture::writeOverrideFile(const std::string& name, const std::string& text) {
    const std::filesystem::path path = overrideFolder() + name;
    // A name may hold subfolders, such as "a/b.xml", and the stream would not create them.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

void ContentFixture::removeOverrideFile(const std::string& name) {
    std::filesystem::remove(overrideFolder() + name);
}

void ContentFixture::clearCaches() {
    Route::s_fileCornersDict.clear();
    Route::s_fileRoutesDict.clear();
    Waves::s_fileWavesDict.clear();
}

std::string ContentFixture::xmlDocument(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + body + "\n";
}
