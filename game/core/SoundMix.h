#pragma once

#include <string_view>

// The battle's mix as it plays: how many instances of each effect may sound
// at once. The levels themselves are in the files (content/manifest.txt
// gives each its loudness by role); this table keeps the busiest moments
// (a held trigger, a crowd dying at once, a shower of coins) from stacking
// one effect on itself until the sum distorts.
namespace SoundMix {

// The voices of an effect file; effects not named get kDefaultVoices.
int voicesOf(std::string_view file);

inline constexpr int kDefaultVoices = 2;

}  // namespace SoundMix
