#pragma once

#include <cstddef>

class GameWorld;

// Keeps a battle at the benchmarks' stress numbers: zombies set off from
// the routes' starts, bullets from random points of the field in random
// directions, and nothing ends the battle (the wall is mended, the waves
// never run out). The native benchmark and the web page's ?stress measure
// the same frames. Reaches into the world's fields: a harness, not a player.
class StressBattle {
public:
    // Past the first two levels: no guide stops the battle.
    static constexpr int kLevel = 2;
    static constexpr std::size_t kZombies = 300;
    // Bullets in flight for a number of zombies: 500 for the 300.
    static constexpr std::size_t bulletsFor(std::size_t zombies) { return zombies * 5 / 3; }

    // Unlocks every level in the store; before the battle starts.
    static void unlockLevels();

    // Marks the day's tasks done (no reward board stops the battle), fills
    // the world with `zombies` and their bullets and lets the walkers spread
    // along their routes.
    explicit StressBattle(GameWorld& world, std::size_t zombies = kZombies);
    // Tops the numbers up again; after each frame.
    void topUp();

private:
    unsigned next();

    GameWorld& m_world;
    std::size_t m_zombies;
    unsigned m_seed = 12345;
};
