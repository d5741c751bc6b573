#pragma once

#include <cstddef>
#include <string>
#include <vector>

// A long run of the endless battle in this process, played by the
// BossHunter on the headless driver, that samples what a leak would make
// grow: the process's resident memory, the live nodes and the live
// textures. The player gets the strongest gun and gold enough for the run,
// and the wall blood enough to outlast it, all set in the game's tables and
// store before the battle takes them; the bosses come and go as they do.
// After the run the battle is quit to the main menu and started and quit
// once more, so that what the battle leaves behind can be told from what
// stays cached.
class EndlessSoak {
public:
    struct Sample {
        double seconds = 0.0;  // virtual
        std::size_t residentBytes = 0;
        std::size_t nodes = 0;
        std::size_t textures = 0;
        int bossesDestroyed = 0;
        int wallHp = 0;
    };
    struct Result {
        std::vector<Sample> samples;
        // At the main menu after the first quit and after the second.
        std::size_t nodesAfterFirstQuit = 0;
        std::size_t nodesAfterSecondQuit = 0;
        std::size_t texturesAfterFirstQuit = 0;
        std::size_t texturesAfterSecondQuit = 0;
        int bossesDestroyed = 0;
        double realSeconds = 0.0;
    };

    // Plays `seconds` of virtual time, sampling every `sampleSeconds`, with
    // the content in `contentDir` and a store of its own in a temporary
    // folder; false, with the reason, when the game could not be started.
    static bool run(const std::string& contentDir, double seconds, double sampleSeconds, Result& result,
                    std::string& error);

    // Resident memory of this process, 0 when it cannot be read.
    static std::size_t residentBytes();
};
