#include "game/core/SoundMix.h"

#include <algorithm>
#include <iterator>

#include "game/core/Res.h"

namespace {

struct Voices {
    std::string_view file;
    int voices;
};

constexpr Voices kVoices[] = {
    // A shot rings on under the next (0.18 s apart); a third would only
    // thicken the tail.
    {Res::sound::s_light_machine_gun, 2},
    // A crowd falls together: three groans read as many.
    {Res::sound::s_zombie_dead, 3},
    // Coins counted one after another.
    {Res::sound::s_golden, 3},
    // The beam strikes ten times a second.
    {Res::sound::s_boss_light, 2},
    // Long sounds that carry a whole moment: one at a time.
    {Res::sound::s_jinBiChuan, 1},
    {Res::sound::s_bomb0, 1},
    {Res::sound::s_bomb1, 1},
    {Res::sound::s_bomb2, 1},
    {Res::sound::s_rocket2, 1},
    {Res::sound::s_rocket3, 1},
    {Res::sound::s_sound_terminator_skill_2, 1},
    {Res::sound::s_victor, 1},
    {Res::sound::s_fail, 1},
    {Res::sound::s_guard_full, 1},
};

struct Spread {
    std::string_view file;
    double spread;
};

// The sounds of the fight that come again and again; the interface's, the
// jingles and the music stay as made.
constexpr Spread kSpreads[] = {
    // Five shots a second: a little, or the gun sounds unsteady.
    {Res::sound::s_light_machine_gun, 0.03},
    // Every zombie its own voice: as from a smaller or a bigger throat.
    {Res::sound::s_zombie_dead, 0.08},
    {Res::sound::s_obstacle_hit, 0.06},
    {Res::sound::s_golden, 0.03},
    {Res::sound::s_boss_light, 0.04},
};

}  // namespace

double SoundMix::pitchSpreadOf(std::string_view file) {
    const auto it = std::find_if(std::begin(kSpreads), std::end(kSpreads), [&](const Spread& s) { return s.file == file; });
    return it == std::end(kSpreads) ? 0.0 : it->spread;
}

int SoundMix::voicesOf(std::string_view file) {
    const auto it = std::find_if(std::begin(kVoices), std::end(kVoices), [&](const Voices& v) { return v.file == file; });
    return it == std::end(kVoices) ? kDefaultVoices : it->voices;
}
