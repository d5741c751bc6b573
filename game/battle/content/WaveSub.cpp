/*
 * Makes timed spawn groups autoreleased, each holding its list of orders.
 */
#include "game/battle/content/WaveSub.h"

WaveSub* WaveSub::create(float totalTime, const std::vector<eng::Ref<WaveOrder>>& orders) {
    return eng::autoreleased(new WaveSub(totalTime, orders));
}
