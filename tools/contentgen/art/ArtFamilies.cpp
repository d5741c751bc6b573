/*
 * Joins the separate art families into one ordered list and finds the one that draws a given name.
 * The first matching pattern wins, so the order of the list matters.
 */
#include "tools/contentgen/ArtFamily.h"

#include <fnmatch.h>

namespace contentgen {

// One accessor per file of art/; add a family here when its file exists.
const ArtFamily& weaponArt();
const ArtFamily& gunnerArt();
const ArtFamily& effectArt();
const ArtFamily& wallArt();
const ArtFamily& bombArt();
const ArtFamily& bossArt();
const ArtFamily& battlefieldArt();
const ArtFamily& comicArt();
const ArtFamily& hudArt();
const ArtFamily& uiArt();
const ArtFamily& textArt();
const ArtFamily& backgroundArt();
const ArtFamily& zombieArt();
const ArtFamily& iconArt();
const ArtFamily& fallbackArt();

const std::vector<ArtFamily>& artFamilies() {
    // Built on the first call. The fallback must stay last, because familyFor returns the last
    // entry for a name that no pattern matches.
    static const std::vector<ArtFamily> families = {weaponArt(), gunnerArt(), effectArt(), wallArt(), bombArt(), bossArt(), battlefieldArt(), comicArt(), hudArt(), uiArt(), textArt(), backgroundArt(), zombieArt(), iconArt(), fallbackArt()};
    return families;
}

const ArtFamily& familyFor(const std::string& name) {
    for (const ArtFamily& family : artFamilies()) {
        for (const char* pattern : family.patterns) {
            // With flags 0, a star also matches slashes.
            if (fnmatch(pattern, name.c_str(), 0) == 0) return family;
        }
    }
    return artFamilies().back();
}

}  // namespace contentgen
