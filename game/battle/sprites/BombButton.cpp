/*
 * Runs the cooldown and the salvo of one bomb button. updateFrame fills the dial until the button
 * is ready, and attack empties it again and drops the first bomb at once. From there onDropBomb1
 * and onDropBomb2 schedule each other until dropBomb has counted the whole salvo. The landing
 * offsets come from getBombDstPos, whose record of used offsets is wiped by attack, so it must be
 * asked once for each bomb.
 */
#include "game/battle/sprites/BombButton.h"

#include <algorithm>
#include <string>

#include "game/battle/content/Bomb.h"
#include "game/battle/sprites/BombGenerator.h"
#include "game/battle/sprites/BombSprite.h"
#include "game/core/RandomDraw.h"
#include "game/core/GameManager.h"
#include "game/core/Res.h"
#include "game/core/Utils.h"
#include "engine/resources/TextureCache.h"
#include "engine/scene/Label.h"
#include "engine/scene/ProgressTimer.h"

namespace {

const eng::Size kButtonSize{77.0f, 64.0f};
const eng::Vec2 kDialPosition{0.0f, -1.0f};
const eng::Vec2 kBadgePosition{57.0f, 52.0f};
const eng::Vec2 kCaptionPosition{5.0f, 0.0f};
constexpr float kCountFontSize = 18.0f;
// Draws for a spread offset not yet used before giving up on the salvo's spread.
constexpr int kMostOffsetDraws = 1000;

}  // namespace

BombButton::BombButton() : BaseSprite("BombButton") {}

BombButton* BombButton::create(Bomb* bomb) { return eng::make<BombButton>(bomb); }

bool BombButton::init(Bomb* record) {
    if (record == nullptr || !eng::Sprite::init()) return false;
    bomb = record;
    setTexture(eng::TextureCache::instance().addImage(bomb->getButtonPicture()));
    setContentSize(kButtonSize);

    cooldownDial = eng::ProgressTimer::create(Utils::pictureSprite(bomb->getCooldownPicture()));
    cooldownDial->setType(eng::ProgressTimer::Type::Radial);
    cooldownDial->setAnchorPoint({0.0f, 0.0f});
    cooldownDial->setPosition(kDialPosition);
    addChild(cooldownDial);

    eng::Sprite* badge = Utils::pictureSprite(Res::game::s_num_popup);
    badge->setPosition(kBadgePosition);
    addChild(badge);
    // The "0" stands only until refreshBombNum below, which needs both the record and this label
    // to be set.
    countLabel = eng::Label::create("0", Res::font::s_default, kCountFontSize);
    countLabel->setColor(Res::color::s_default);
    const eng::Size badgeSize = badge->contentSize();
    // The label is the badge's child, so half the badge's size is its centre.
    countLabel->setPosition(badgeSize.width / 2.0f, badgeSize.height / 2.0f);
    badge->addChild(countLabel);
    refreshBombNum();

    eng::Sprite* caption = Utils::pictureSprite(bomb->getLabelPicture());
    caption->setAnchorPoint({0.0f, 1.0f});
    caption->setPosition(kCaptionPosition);
    addChild(caption);
    return true;
}

// Shows the record's count, capped so that the text stays within nine digits; the count itself is
// left as it is. Neither attack nor dropBomb calls this, so whoever changes the count must.
void BombButton::refreshBombNum() {
    countLabel->setString(std::to_string(std::min(bomb->getCount(), kMostShownCount)));
}

void BombButton::updateFrame(float dt, IGameWorld*) {
    if (ready) return;
    cooldownElapsed += dt;
    // The overshoot is cut off, so the dial ends at exactly 100 percent. With a cooldown of 20 s,
    // 5 s elapsed show as 25 percent.
    if (cooldownElapsed > bomb->getCooldown()) {
        cooldownElapsed = bomb->getCooldown();
        ready = true;
        sendEvent(kEventReady, nullptr, 0, 0);
        GameManager::sharedInstance()->playSound(bomb->getReadySound().c_str(), false);
    }
    cooldownDial->setPercentage(cooldownElapsed * 100.0f / bomb->getCooldown());
}

// Resets everything before the event goes out, so a listener already finds the new target and a
// button that is not ready. The cooldown starts with the first bomb, not after the last: a salvo
// of 4 drops now and after one, two and three intervals.
void BombButton::attack(const eng::Vec2& point) {
    target = point;
    ready = false;
    cooldownElapsed = 0.0f;
    dropped = 0;
    firstDropDone = false;
    std::fill(std::begin(offsetUsed), std::end(offsetUsed), false);
    sendEvent(kEventAttack, nullptr, 0, 0);
    onDropBomb1(0.0f);
}

void BombButton::onDropBomb1(float) {
    if (dropBomb()) scheduleOnce(&BombButton::onDropBomb2, bomb->getDropInterval());
}

void BombButton::onDropBomb2(float) {
    if (dropBomb()) scheduleOnce(&BombButton::onDropBomb1, bomb->getDropInterval());
}

bool BombButton::dropBomb() {
    dropped += 1;
    // Nobody would put an unwired button's bombs on the field: make none.
    if (getListener() != nullptr) {
        BombSprite* sprite = Bomb::getBombGenerator()->createBombSprite(this, bomb);
        if (sprite != nullptr) sendEvent(kEventBombCreated, sprite, 0, 0);
    }
    // Steps are counted even when no sprite was made, so the salvo always comes to its end.
    if (dropped < bomb->getDropCount()) return true;
    sendEvent(kEventSalvoDropped, nullptr, 0, 0);
    return false;
}

eng::Vec2 BombButton::getBombDstPos() {
    if (!firstDropDone) {
        firstDropDone = true;
        return {};
    }
    // Draws again when it hits a used offset. Once none is left, the draws run out and the bomb
    // falls on the target itself.
    for (int draw = 0; draw < kMostOffsetDraws; ++draw) {
        const int i = randomBelow(Bomb::kSpreadCount);
        if (!offsetUsed[i]) {
            offsetUsed[i] = true;
            return bomb->getSpreadOffset(i);
        }
    }
    return {};
}
