/*
 * Makes orders already autoreleased, so a queue must retain those it keeps.
 */
#include "game/battle/world/DataObj.h"

DataObj* DataObj::create(int type, int data, float delay) {
    return eng::autoreleased(new DataObj(type, data, delay));
}
