/*
 * Gathers the names of ResNames.def into two tables, serves the message texts by key, and checks
 * that the content loads. The texts are read on first use into a dictionary that later lookups
 * share. The checks walk the name table and sort each name by its spelling alone; a failed picture
 * or frame is logged and the walk goes on.
 */
#include "game/core/Res.h"

#include <string>
#include <string_view>
#include <unordered_map>

#include "game/core/StrUtils.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/resources/PlistReader.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/TextureCache.h"

namespace Res {

namespace {

// The list is included twice. In this pass a RES_NAME line gives an element and a RES_KEY line
// gives nothing; in the next the roles swap. The namespace markers expand to nothing in both.
#define RES_BEGIN(space)
#define RES_END(space)
#define RES_NAME(name, value) value,
#define RES_KEY(name, value)
constexpr const char* kAllNames[] = {
#include "game/core/ResNames.def"
};
#undef RES_NAME
#undef RES_KEY
#define RES_NAME(name, value)
#define RES_KEY(name, value) value,
constexpr const char* kAllKeys[] = {
#include "game/core/ResNames.def"
};
#undef RES_BEGIN
#undef RES_END
#undef RES_NAME
#undef RES_KEY

bool isFormat(std::string_view name) { return name.find('%') != std::string_view::npos; }
bool isFrameName(std::string_view name) { return name.find('/') == std::string_view::npos && name.ends_with(".png"); }
// A .png without a slash is a frame inside a sheet, so only a .png with a folder counts as a
// picture; a .jpg counts either way.
bool isPicture(std::string_view name) {
    return !isFrameName(name) && (name.ends_with(".png") || name.ends_with(".jpg"));
}
bool isSheet(std::string_view name) { return name.starts_with("frames/") && name.ends_with(".plist"); }

}  // namespace

std::span<const char* const> allNames() { return kAllNames; }

namespace str {

namespace {
// Texts by key, with backslash-n already turned into line feeds.
std::unordered_map<std::string, std::string> s_strDict;
bool s_loaded = false;
}  // namespace

std::span<const char* const> allKeys() { return kAllKeys; }

bool checkInit() {
    // A failed or empty read is remembered too: later calls answer false without trying the file
    // again, until reset().
    if (s_loaded) return !s_strDict.empty();
    s_loaded = true;
    const eng::PlistValue root = eng::PlistReader::readFile(s_file);
    for (const auto& [key, value] : root.asDict()) {
        std::string text = value.asString();
        StrUtils::replace_all(text, "\\n", "\n");
        s_strDict.emplace(key, std::move(text));
    }
    return !s_strDict.empty();
}

const char* getStr(const char* key) {
    if (key == nullptr) return "";
    checkInit();
    const auto found = s_strDict.find(key);
    // A found text points into the dictionary, so reset() ends its life. A missing key hands back
    // the caller's own pointer, which lives only as long as the caller's string.
    return found == s_strDict.end() ? key : found->second.c_str();
}

void reset() {
    s_strDict.clear();
    // The flag must fall with the texts, or checkInit() would return early and the dictionary
    // would stay empty.
    s_loaded = false;
}

}  // namespace str

void addAndCheckTexture(const char* file, eng::TextureCache& cache) {
    if (cache.addImage(file) == nullptr) eng::log("====== texture: %s load fail", file);
}

void addAndCheckTexture(const char* format, int count, int start, eng::TextureCache& cache) {
    // Start 1 and count 3 check the numbers 1, 2 and 3, each formatted with 4 as the second
    // number. A count of zero checks nothing.
    for (int i = start; i < start + count; ++i) {
        addAndCheckTexture(StrUtils::formatNumbers(format, i, start + count).c_str(), cache);
    }
}

void checkSpriteFrame(const char* frameName, eng::SpriteFrameCache& cache) {
    if (cache.spriteFrameByName(frameName) == nullptr) eng::log("====== spriteFrame: %s load fail", frameName);
}

void checkSpriteFrame(const char* format, int count, int start, eng::SpriteFrameCache& cache) {
    for (int i = start; i < start + count; ++i) {
        checkSpriteFrame(StrUtils::formatNumbers(format, i, start + count).c_str(), cache);
    }
}

void checkRes() {
    eng::TextureCache& textures = eng::TextureCache::instance();
    eng::SpriteFrameCache& frames = eng::SpriteFrameCache::instance();
    // Sheets come before their frames in the catalogue, so every frame is
    // looked up after its sheet was loaded. Formats are covered by their
    // first frames.
    for (const char* name : kAllNames) {
        // This test comes first because a format ending in .png would otherwise be looked up as a
        // real picture or frame, placeholder included.
        if (isFormat(name)) continue;
        if (isSheet(name)) {
            frames.addSpriteFramesWithFile(name);
        } else if (isPicture(name)) {
            addAndCheckTexture(name, textures);
        } else if (isFrameName(name)) {
            checkSpriteFrame(name, frames);
        }
    }
}

void checkAudio() {
    eng::AudioBackend& audio = eng::AudioEngine::instance().backend();
    for (std::string_view name : kAllNames) {
        if (name.starts_with("music/")) audio.preloadMusic(std::string(name));
        if (name.starts_with("sound/")) audio.preloadEffect(std::string(name));
    }
}

}  // namespace Res
