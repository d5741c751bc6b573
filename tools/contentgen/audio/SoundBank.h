#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/contentgen/audio/Track.h"

namespace contentgen {

// The synthesised sound of a content file ("sound/click.mp3",
// "music/music_menu.mp3"), before it is brought to its loudness; nothing
// when no recipe has that name.
std::optional<Track> synthesizeEffect(const std::string& file);
std::optional<Track> synthesizeMusic(const std::string& file);

// Encodes mono samples (-1..1) as MP3 at the given bit rate (kbit/s).
std::vector<unsigned char> encodeMp3(const Track& track, int kbps, std::string& error);

}  // namespace contentgen
