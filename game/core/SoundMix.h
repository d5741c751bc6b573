#pragma once

#include <string_view>

// The battle's mix as it plays: how many instances of each effect may sound
// at once, and how far apart the speeds of its plays lie. The levels
// themselves are in the files (content/manifest.txt gives each its loudness
// by role); the voices keep the busiest moments (a held trigger, a crowd
// dying at once, a shower of coins) from stacking one effect on itself
// until the sum distorts, and the spread keeps a sound heard over and over
// from being one sample repeated.
namespace SoundMix {

// The voices of an effect file; effects not named get kDefaultVoices.
int voicesOf(std::string_view file);

inline constexpr int kDefaultVoices = 2;

// The pitch spread of an effect file (eng::EffectPitch: 0.04 plays it from
// 4 % slower and lower to 4 % faster and higher); 0 for those not named.
double pitchSpreadOf(std::string_view file);

}  // namespace SoundMix
