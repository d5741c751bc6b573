#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/battle/content/Wave.h"
#include "engine/base/Object.h"
#include "engine/base/Ref.h"

class LevelTask;

// Everything a battlefield's waves file sends, as a tree of waves, timed
// subs and spawn orders. Read once per file name and kept for the run.
class Waves : public eng::Object {
public:
    static std::map<std::string, eng::Ref<Waves>> s_fileWavesDict;

    // Reads the battlefield's waves file unless it is cached already.
    static void initWaves(const LevelTask* task);
    // The cached tree of the battlefield's waves file, or null.
    static Waves* getWaves(const LevelTask* task);

    static Waves* create(const std::vector<eng::Ref<Wave>>& waves);

    Waves() = default;
    explicit Waves(const std::vector<eng::Ref<Wave>>& fileWaves) : waves(fileWaves) {}

    // Spawn orders in all its waves: the zombies of a level.
    int getTotalEnemyNum() const;

    const std::vector<eng::Ref<Wave>>& getWaves() const { return waves; }

private:
    std::vector<eng::Ref<Wave>> waves;
};
