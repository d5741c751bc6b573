#pragma once

#include <string>
#include <vector>

// What limits a person's play of the battle, as numbers the autoplay keeps
// to. The table of the three skills (novice, casual, expert) is in
// PlayerSkill.cpp and docs/balance.md gives the source of every figure.
// The expert is the machine-like player the game was first balanced with:
// it has no reaction time, no aim error beyond a small jitter, a finger
// that jumps 40 points a frame and an eye on every zombie.
struct PlayerSkill {
    // When the rocket and the nuclear bomb are used.
    enum class Bombs {
        kWhenShown,  // only in a battle whose guide has just shown the bomb; forgotten otherwise
        kInDanger,   // when the wall is in danger or a crowd is on the field
        kWhenWorth,  // also when a full field makes the bomb worth it
    };
    // Whether the gun in hand is changed in battle.
    enum class Guns {
        kKeep,      // never: the gun the battle starts with
        kWhenHurt,  // the free gun while the wall holds, the strongest affordable one once it is hurt
        kByNeed,    // the thriftiest gun strong enough for the field, thought over twice a second
    };

    // The game's 800 design points span the 94 mm of a 4.3-inch 800 x 480
    // phone held sideways, the screens it was made for.
    static constexpr double kPointsPerMm = 8.5;

    const char* name;
    // From a zombie coming into sight (or the target dying) until the
    // finger starts for it: a choice reaction.
    double reactionSeconds;
    // Standard deviation of the touch around the point aimed at, on each
    // axis, in millimetres of the screen; 0: the expert's small jitter.
    double aimErrorMm;
    // Fitts's law for the finger's slide to a new target:
    // time = intercept + slope * log2(distance / target width + 1).
    // A slope of 0: the expert's jump of 40 points a frame.
    double fittsInterceptSeconds;
    double fittsSecondsPerBit;
    // Zombies it keeps an eye on at once; 0: every one.
    int trackedZombies;
    // The share of new targets for which the finger is lifted, carried
    // through the air and put down again instead of slid over the glass
    // (no bullets fly while it is off).
    double liftShare;
    Bombs bombs;
    Guns guns;
    // On the weapons screen: buys a gun only after losing the last battle
    // (when the need shows), or as soon as the gold allows.
    bool buysAfterLoss;

    static const PlayerSkill& expert();
    // The skill of that name, or null.
    static const PlayerSkill* named(const std::string& name);
    // "novice, casual, expert"
    static std::string names();
    static const std::vector<PlayerSkill>& all();
};
