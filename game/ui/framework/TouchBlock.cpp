/*
 * Sets the dispatcher opposite to the flag; release() leaves it alone unless blocked.
 */
#include "game/ui/framework/TouchBlock.h"

#include "engine/platform/Director.h"

void TouchBlock::set(bool block) {
    blocked = block;
    eng::Director::instance().touchDispatcher().setDispatchEvents(!block);
}

void TouchBlock::release() {
    if (blocked) set(false);
}
