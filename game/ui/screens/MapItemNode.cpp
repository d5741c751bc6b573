/*
 * Stacks a map tile from pictures and runs its two endless effects, a fading glow and a bobbing
 * picture. startEffect only sets a timer; onDelayFinish creates the tagged actions, and stopEffect
 * uses the same tags to end them.
 */
#include "game/ui/screens/MapItemNode.h"

#include "game/core/Res.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "game/ui/framework/UiFactory.h"

MapItemNode* MapItemNode::create() { return eng::make<MapItemNode>(); }

bool MapItemNode::init() {
    if (!eng::Node::init()) return false;
    setContentSize(kSize);
    setAnchorPoint({0.5f, 0.5f});
    // Children added later are drawn on top, so the order of these calls puts the glow over the
    // base and the lock over everything.
    addPicture(Res::ui::s_map_base_01, {67.0f, 70.0f});
    glowSprite = addPicture(Res::ui::s_map_base_02, {67.0f, 70.0f});
    pictureSprite = addPicture(Res::ui::s_map_img_01, kPicturePosition);
    nameSprite = addPicture(Res::text::s_map_name_01, {66.0f, 13.0f});
    lockSprite = addPicture(Res::ui::s_lock_task, {66.0f, 95.0f});
    return true;
}

eng::Sprite* MapItemNode::addPicture(const char* file, const eng::Vec2& position) {
    eng::Sprite* picture = UiFactory::sprite(file);
    picture->setPosition(position);
    addChild(picture);
    return picture;
}

void MapItemNode::startEffect() { scheduleOnce(&MapItemNode::onDelayFinish, kEffectDelay); }

void MapItemNode::stopEffect() {
    // Without this, a start still waiting out its delay would begin the effects after the stop.
    unschedule(&MapItemNode::onDelayFinish);
    glowSprite->stopActionByTag(kTagGlow);
    pictureSprite->stopActionByTag(kTagBob);
    // Stopped halfway, the tile would keep a dimmed glow and a raised
    // picture once another map has become the current one.
    glowSprite->setOpacity(255);
    pictureSprite->setPosition(kPicturePosition);
}

void MapItemNode::onDelayFinish(float /*dt*/) {
    // A repeated start replaces the running glow instead of adding a second fade on the same
    // sprite. One cycle lasts 0.8 + 0.8 = 1.6 s.
    if (glowSprite->getActionByTag(kTagGlow) != nullptr) glowSprite->stopActionByTag(kTagGlow);
    eng::Action* glow = eng::RepeatForever::create(eng::Sequence::create(
        eng::FadeTo::create(kEffectHalfSeconds, 0), eng::FadeTo::create(kEffectHalfSeconds, 255)));
    glow->setTag(kTagGlow);
    glowSprite->runAction(glow);

    if (pictureSprite->getActionByTag(kTagBob) != nullptr) pictureSprite->stopActionByTag(kTagBob);
    // isCurrent is read only now, so it may still be set after startEffect during the delay. Other
    // tiles get the glow alone.
    if (!isCurrent) return;
    eng::Action* bob = eng::RepeatForever::create(
        eng::Sequence::create(eng::EaseSineIn::create(eng::MoveTo::create(kEffectHalfSeconds, kPictureRaised)),
                              eng::MoveTo::create(kEffectHalfSeconds, kPicturePosition)));
    bob->setTag(kTagBob);
    pictureSprite->runAction(bob);
}
