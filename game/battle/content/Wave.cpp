/*
 * Builds an autoreleased wave and totals its spawns by asking each sub for its count.
 */
#include "game/battle/content/Wave.h"

Wave* Wave::create(const std::vector<eng::Ref<WaveSub>>& subs) { return eng::autoreleased(new Wave(subs)); }

int Wave::getTotalEnemyNum() const {
    int total = 0;
    for (const eng::Ref<WaveSub>& sub : subs) total += sub->getTotalEnemyNum();
    return total;
}
