/*
 * Fills and reads a cache of wave trees keyed by file name; initWaves must have run for a task
 * before getWaves can find its tree.
 */
#include "game/battle/content/Waves.h"

#include "game/battle/content/WavesConfigParser.h"
#include "game/core/LevelTask.h"

std::map<std::string, eng::Ref<Waves>> Waves::s_fileWavesDict;

void Waves::initWaves(const LevelTask* task) {
    if (!task || !task->getWavesFile() || s_fileWavesDict.contains(task->getWavesFile())) return;
    // The parser puts its tree into s_fileWavesDict itself and its result is ignored. A file that
    // yields no wave leaves no entry, so the next call reads it again.
    WavesConfigParser(task->getWavesFile()).parseFile();
}

Waves* Waves::getWaves(const LevelTask* task) {
    if (!task || !task->getWavesFile()) return nullptr;
    const auto found = s_fileWavesDict.find(task->getWavesFile());
    return found == s_fileWavesDict.end() ? nullptr : found->second.get();
}

Waves* Waves::create(const std::vector<eng::Ref<Wave>>& waves) { return eng::autoreleased(new Waves(waves)); }

int Waves::getTotalEnemyNum() const {
    int total = 0;
    for (const eng::Ref<Wave>& wave : waves) total += wave->getTotalEnemyNum();
    return total;
}
