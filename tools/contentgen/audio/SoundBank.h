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

// Encodes a mono or stereo track (samples -1..1) as MP3 at the given bit
// rate (kbit/s).
std::vector<unsigned char> encodeMp3(const Track& track, int kbps, std::string& error);

// The loudest sample a decoder gets back from an MP3 (1 = full scale);
// negative when it does not decode.
double decodedPeak(const std::vector<unsigned char>& mp3);

// The track brought to its loudness and encoded so that, decoded, it
// peaks at or under -1 dBFS: the encoder's filtering can raise a peak by a
// decibel or more, so when it does the limiter's ceiling comes down by as
// much and the track is encoded again.
std::vector<unsigned char> masteredMp3(const Track& dry, double loudnessDb, int kbps, std::string& error);

inline constexpr double kMostDecodedPeak = 0.891;  // -1 dBFS

}  // namespace contentgen
