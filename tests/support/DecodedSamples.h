#pragma once

#include <SDL_mixer.h>

#include <cstdint>
#include <vector>

// The 16-bit samples SDL_mixer decoded into `chunk` (as the open mixer's
// format lays them out), which it frees; none for a chunk that did not load.
inline std::vector<std::int16_t> takeSamples(Mix_Chunk* chunk) {
    if (chunk == nullptr) return {};
    const auto* samples = reinterpret_cast<const std::int16_t*>(chunk->abuf);
    std::vector<std::int16_t> result(samples, samples + chunk->alen / sizeof(std::int16_t));
    Mix_FreeChunk(chunk);
    return result;
}
