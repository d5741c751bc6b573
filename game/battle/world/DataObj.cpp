#include "game/battle/world/DataObj.h"

DataObj* DataObj::create(int type) { return eng::autoreleased(new DataObj(type)); }
