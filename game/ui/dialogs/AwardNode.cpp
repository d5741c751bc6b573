/*
 * A sprite that swaps its own texture to the picture of its day and carries a highlight as a
 * child, hidden until setCur shows it.
 */
#include "game/ui/dialogs/AwardNode.h"

#include <iterator>

#include "game/core/Res.h"
#include "engine/resources/TextureCache.h"
#include "game/ui/framework/UiFactory.h"

AwardNode* AwardNode::create() { return eng::make<AwardNode>(); }

bool AwardNode::init() {
    if (!eng::Sprite::init()) return false;
    // The first day's picture stands in until setDay gets a valid day, so the tile is not blank
    // before that.
    setTexture(eng::TextureCache::instance().addImage(Res::award::s_days[0]));
    curSprite = UiFactory::sprite(Res::award::s_day_cur, {0.0f, 0.0f}, {0.0f, 0.0f});
    curSprite->setVisible(false);
    addChild(curSprite);
    return true;
}

void AwardNode::setDay(int day) {
    constexpr int kDays = static_cast<int>(std::size(Res::award::s_days));
    if (day < 1 || day > kDays) return;
    setTexture(eng::TextureCache::instance().addImage(Res::award::s_days[day - 1]));
}

void AwardNode::setCur(bool current) { curSprite->setVisible(current); }
