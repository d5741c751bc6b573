#include "game/battle/sprites/WallSprite.h"

#include "game/battle/sprites/Wall.h"
#include "game/core/Utils.h"

WallSprite* WallSprite::create(Wall* wall) { return eng::make<WallSprite>(wall); }

bool WallSprite::init(Wall* record) {
    if (record == nullptr || !eng::Sprite::init()) return false;
    wall = record;
    hpLeft = record->getHp();
    showPicture(record->getPicture());
    return true;
}

void WallSprite::showPicture(const std::string& frame) {
    if (eng::SpriteFrame* shown = Utils::spriteFrameByName(frame.c_str())) setSpriteFrame(shown);
}

void WallSprite::beattack(int damage) {
    if (hpLeft < 1) return;
    if (redState != Red) {
        showPicture(wall->getRedPicture());
        redState = Red;
    } else {
        unschedule(&WallSprite::onRedEnd);
    }
    scheduleOnce(&WallSprite::onRedEnd, wall->getRedTime());
    hpLeft -= damage;
    // A blow that takes the last hit point destroys the wall too, so that no
    // zombie goes on beating a wall that is gone.
    if (hpLeft <= 0) {
        hpLeft = 0;
        markSpent();
    }
    sendEvent(kEventHit, nullptr, 0, 0);
}

void WallSprite::onRedEnd(float) {
    redState = RedEnded;
    showPicture(wall->getPicture());
}
