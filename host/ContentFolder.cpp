/*
 * Finds the content folder from the program's own location, taking the first of two layouts that
 * exists.
 */
#include "host/ContentFolder.h"

#include <SDL.h>

#include <filesystem>

namespace fs = std::filesystem;

// build/host/lastwall uses build/content; an installed one share/lastwall/content.
std::string ContentFolder::ofProgram() {
    char* base = SDL_GetBasePath();
    const fs::path programDir = base != nullptr ? fs::path(base) : fs::current_path();
    SDL_free(base);
    for (const fs::path& candidate : {programDir / ".." / "content", programDir / ".." / "share" / "lastwall" / "content"}) {
        std::error_code ignored;
        if (fs::is_directory(candidate, ignored)) return fs::weakly_canonical(candidate, ignored).string();
    }
    // With neither folder present the first layout's path is returned anyway, so the caller's load
    // fails with a path to name.
    return (programDir / ".." / "content").lexically_normal().string();
}
