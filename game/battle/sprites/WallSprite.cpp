#include "game/battle/sprites/WallSprite.h"

#include <algorithm>

#include "game/battle/sprites/Wall.h"
#include "game/core/Utils.h"

namespace {

// The damage starts to show when the wall has this share of its blood left
// and shows in full from this share down.
constexpr float kDamageShowsFrom = 0.7f;
constexpr float kDamageInFullAt = 0.15f;

}  // namespace

WallSprite* WallSprite::create(Wall* wall) { return eng::make<WallSprite>(wall); }

bool WallSprite::init(Wall* record) {
    if (record == nullptr || !eng::Sprite::init()) return false;
    wall = record;
    hpLeft = record->getHp();
    showPicture(record->getPicture());
    if (eng::SpriteFrame* damaged = Utils::spriteFrameByName(record->getDamagePicture().c_str())) {
        damageSprite = eng::Sprite::createWithSpriteFrame(damaged);
        damageSprite->setAnchorPoint({0.0f, 0.0f});
        addChild(damageSprite);
        showDamage();
    }
    return true;
}

void WallSprite::showDamage() {
    if (damageSprite == nullptr || wall == nullptr || wall->getHp() <= 0) return;
    const float left = static_cast<float>(hpLeft) / static_cast<float>(wall->getHp());
    const float shown = std::clamp((kDamageShowsFrom - left) / (kDamageShowsFrom - kDamageInFullAt), 0.0f, 1.0f);
    damageSprite->setOpacity(static_cast<unsigned char>(shown * 255.0f + 0.5f));
    damageSprite->setVisible(shown > 0.0f);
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
    showDamage();
    sendEvent(kEventHit, nullptr, 0, 0);
}

void WallSprite::onRedEnd(float) {
    redState = RedEnded;
    showPicture(wall->getPicture());
}
