/*
 * Builds sprites, frames, animations, menu items and progress bars, and answers geometry questions
 * about nodes. Pictures arrive by two ways that the builders share: from a file through the
 * texture cache, or by name from the sprite frame cache, to which loadPlistFrames adds the frames
 * of a plist. Hit tests either place an area at a node's position, in the space of its parent, or
 * convert a world point into the node's own space. No state is kept here; what lasts lives in the
 * engine's caches and in the nodes.
 */
#include "game/core/Utils.h"

#include <cmath>
#include <string>
#include <unistd.h>
#include <vector>

#include "game/core/RemoveSelf.h"
#include "game/core/Res.h"
#include "game/core/StrUtils.h"
#include "engine/actions/Animation.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/ProgressFromTo.h"
#include "engine/actions/Sequence.h"
#include "engine/input/MenuItemSprite.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/BuiltContent.h"
#include "engine/resources/TextureCache.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatchNode.h"

namespace {

constexpr int kGoldenDigitsShown = 5;
constexpr float kGoldenEffectSeconds = 1.0f;

// The lookup is passed in, so picture files and cached frames share this loop. With start 1 and
// count 3 the format receives (1, 4), (2, 4) and (3, 4); a lookup that gives null shortens the
// animation instead of leaving a gap in it.
eng::Animation* animationOf(const char* format, float delay, int count, int start,
                            eng::SpriteFrame* (*frameNamed)(const char*)) {
    std::vector<eng::SpriteFrame*> frames;
    for (int i = start; i < start + count; ++i) {
        if (eng::SpriteFrame* frame = frameNamed(StrUtils::formatNumbers(format, i, start + count).c_str())) frames.push_back(frame);
    }
    return eng::Animation::create(frames, delay);
}

// Handles children before their parent. In the recursive case a child is handled by the last line
// of its own call, so the loop must not call `pause` on it as well. The function passed may just
// as well be the resuming one.
void applyChildrenFirst(eng::Node* node, bool recursive, void (*pause)(eng::Node*)) {
    for (eng::Node* child : node->children()) {
        if (recursive) {
            applyChildrenFirst(child, true, pause);
        } else {
            pause(child);
        }
    }
    pause(node);
}

}  // namespace

eng::MenuItemSprite* Utils::scaleSpriteMenuItem(eng::SpriteFrame* picture, eng::MenuItem::Callback callback,
                                                float scale) {
    if (picture == nullptr) return nullptr;
    eng::Sprite* normal = eng::Sprite::createWithSpriteFrame(picture);
    eng::Sprite* pressed = eng::Sprite::createWithSpriteFrame(picture);
    const eng::Size size = picture->rect().size;
    pressed->setScale(scale);
    // Half of the lost size on each axis keeps the pressed picture centred over the normal one:
    // 100 x 60 at scale 0.9 becomes 90 x 54 and is moved by (5, 3).
    pressed->setPosition((size.width - size.width * scale) / 2, (size.height - size.height * scale) / 2);
    return eng::MenuItemSprite::create(normal, pressed, std::move(callback));
}

bool Utils::isVisibleInNodeTree(const eng::Node* node) {
    if (node == nullptr) return false;
    // One hidden ancestor hides the whole branch, so the walk goes up to the root; the node's own
    // flag is not enough.
    for (; node != nullptr; node = node->parent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

bool Utils::isCollideAreaIntersects(const eng::Vec2& p1, const eng::Rect& r1, const eng::Vec2& p2,
                                    const eng::Rect& r2) {
    return areaAt(p1, r1).intersectsRect(areaAt(p2, r2));
}

bool Utils::isPointCollideArea(const eng::Vec2& point, const eng::Node* node, const eng::Rect& rect) {
    // Only the node's position is added, not its scale, rotation or anchor, so the point must be
    // in the coordinates of the node's parent. For world points there is isPointInNode.
    return node != nullptr && areaAt(node->position(), rect).containsPoint(point);
}

float Utils::directionDegrees(const eng::Vec2& center, const eng::Vec2& toward) {
    // The casts drop fractions, so a difference of less than one point counts as none: (0.9, 5)
    // gives dx 0 and the answer 90.
    const int dx = static_cast<int>(toward.x - center.x);
    const int dy = static_cast<int>(toward.y - center.y);
    // Straight down answers 270, while the slanted directions below it come from atan2 as negative
    // angles: (1, -1) gives about -45. Code that compares directions must allow for both forms.
    if (dx == 0) return dy < 0 ? 270.0f : (dy > 0 ? 90.0f : 0.0f);
    if (dy == 0) return dx < 0 ? 180.0f : 0.0f;
    return std::atan2(static_cast<float>(dy), static_cast<float>(dx)) * 180.0f / kPi;
}

void Utils::getPointOnCircle(const eng::Vec2& center, const eng::Vec2& toward, float angleOffset, float radius,
                             eng::Vec2& out) {
    // The cast cuts the sum towards zero. From (0, 0) towards (4, 3) the direction is about 36.87;
    // with an offset of 10 the point lies at 46 degrees.
    const float degrees = static_cast<float>(static_cast<int>(directionDegrees(center, toward) + angleOffset));
    const float radians = degrees * kRadiansPerDegree;
    out = {center.x + radius * std::cos(radians), center.y + radius * std::sin(radians)};
}

void Utils::removeAllNodesByTag(eng::Node* parent, int tag, bool cleanup) {
    // The tag is looked up afresh after each removal, so the child list is not walked while it
    // changes.
    if (parent == nullptr) return;
    while (eng::Node* child = parent->getChildByTag(tag)) parent->removeChild(child, cleanup);
}

void Utils::setSpriteColorByTag(eng::Node* parent, int tag, const eng::Color3B& color) {
    if (parent == nullptr) return;
    // Colours just the one child the lookup returns, even if several carry the tag.
    if (eng::Node* child = parent->getChildByTag(tag)) child->setColor(color);
}

eng::Node* Utils::goldenFigure(const char* signFrame, int amount) {
    eng::SpriteBatchNode* batch =
            eng::SpriteBatchNode::create(eng::TextureCache::instance().addImage(Res::frames::s_golden_png));
    std::vector<const char*> pieces{signFrame};
    // Negative amounts are drawn as 0. The cut keeps the leading digits, and since the sign is
    // gone, each character left can serve as an index into the digit frames.
    const std::string digits = std::to_string(amount < 0 ? 0 : amount).substr(0, kGoldenDigitsShown);
    for (char digit : digits) pieces.push_back(Res::png_golden::s_golden_num[digit - '0']);
    pieces.push_back(Res::png_golden::s_golden_doller);

    float x = 0.0f;
    for (const char* piece : pieces) {
        eng::SpriteFrame* frame = spriteFrameByName(piece);
        // A missing frame does not advance x, so the pieces after it close up.
        if (frame == nullptr) continue;
        eng::Sprite* sprite = eng::Sprite::createWithSpriteFrame(frame);
        sprite->setAnchorPoint({0.0f, 0.5f});
        sprite->setPosition(x, 0.0f);
        batch->addChild(sprite);
        x += sprite->contentSize().width;
    }
    // The batch takes the summed width, so a caller can align the figure by it; the height stays 0
    // because the pieces are centred on y = 0.
    batch->setContentSize({x, 0.0f});
    return batch;
}

eng::Node* Utils::createGoldenEffectNode(int amount, float rise) {
    eng::Node* figure = goldenFigure(Res::png_golden::s_golden_plus, amount);
    // The pieces fade one by one while the figure rises as a whole. Both last the same time, so
    // the removal at the end of the sequence comes when the fade is done; change the two durations
    // together.
    for (eng::Node* piece : figure->children()) piece->runAction(eng::FadeOut::create(kGoldenEffectSeconds));
    figure->runAction(eng::Sequence::create(eng::MoveBy::create(kGoldenEffectSeconds, {0.0f, rise}),
                                            RemoveSelf::create(true)));
    return figure;
}

eng::ProgressTimer* Utils::leftToRightBar(const std::string& file, float percent) {
    eng::ProgressTimer* bar = eng::ProgressTimer::create(pictureSprite(file));
    bar->setType(eng::ProgressTimer::Type::Bar);
    // The midpoint's x of 0 pins the left end, and the change rate lets only the width follow the
    // percentage.
    bar->setMidpoint({0.0f, 0.0f});
    bar->setBarChangeRate({1.0f, 0.0f});
    bar->setPercentage(percent);
    return bar;
}

void Utils::animToProgress(eng::ProgressTimer* timer, float value, float max, float speed) {
    if (timer == nullptr) return;
    float target = 0.0f;
    // Testing against max first also guards the division: the next branch is reached only with 0
    // <= value < max, so max is above zero there. Negative values below max leave the target at 0.
    if (value >= max) {
        target = 100.0f;
    } else if (value >= 0.0f) {
        target = value * 100.0f / max;
    }
    const float current = timer->percentage();
    // A bar without a speed jumps to its value.
    const float duration = speed > 0.0f ? std::fabs(current - target) / speed : 0.0f;
    // Clears an earlier run first, or two actions would set the percentage at once; other actions
    // on the bar end too. The new run starts from what is shown: from 80 to 30 at speed 25 it
    // takes 2 seconds.
    timer->stopAllActions();
    timer->runAction(eng::ProgressFromTo::create(duration, current, target));
}

// Tests existence only: a directory passes, and so does a file that cannot be read.
bool Utils::isPathExists(const std::string& path) { return !path.empty() && access(path.c_str(), F_OK) == 0; }

bool Utils::isPointInNode(const eng::Vec2& worldPoint, const eng::Node* node) {
    if (node == nullptr) return false;
    // In the node's own space its box starts at (0, 0), whatever its position or its parents'
    // transforms.
    const eng::Vec2 local = node->convertToNodeSpace(worldPoint);
    const eng::Size& size = node->contentSize();
    return eng::Rect(0.0f, 0.0f, size.width, size.height).containsPoint(local);
}

bool Utils::loadPlistFrames(const char* plist) {
    return plist != nullptr && eng::SpriteFrameCache::instance().addSpriteFramesWithFile(plist);
}

void Utils::pauseNode(eng::Node* node, bool recursive) {
    if (node == nullptr) return;
    applyChildrenFirst(node, recursive, [](eng::Node* n) { n->pauseSchedulerAndActions(); });
}

void Utils::resumeNode(eng::Node* node, bool recursive) {
    if (node == nullptr) return;
    applyChildrenFirst(node, recursive, [](eng::Node* n) { n->resumeSchedulerAndActions(); });
}

eng::SpriteFrame* Utils::spriteFrameByName(const char* name) {
    return name == nullptr ? nullptr : eng::SpriteFrameCache::instance().spriteFrameByName(name);
}

eng::SpriteFrame* Utils::spriteFrame(const char* format, int n) {
    // The second number is always 0 here, so formats that also expect an end number belong to the
    // animation builders.
    return spriteFrameByName(StrUtils::formatNumbers(format, n, 0).c_str());
}

eng::SpriteFrame* Utils::pictureFrame(const char* file) {
    eng::Texture2D* texture = eng::TextureCache::instance().addImage(file);
    if (texture == nullptr) return nullptr;
    const eng::Size size = texture->contentSize();
    return eng::SpriteFrame::create(texture, eng::Rect(0.0f, 0.0f, size.width, size.height));
}

eng::Sprite* Utils::pictureSprite(const std::string& file) {
    if (eng::Texture2D* texture = eng::TextureCache::instance().addImage(file)) return eng::Sprite::create(texture);
    // Nodes laid out on a missing picture (a board's buttons) keep their
    // places when it keeps the size the content says it has.
    eng::Sprite* placeholder = eng::Sprite::create();
    if (const auto size = eng::BuiltContent::instance().pictureSize(file)) placeholder->setContentSize(*size);
    return placeholder;
}

eng::Sprite* Utils::placedPicture(eng::Node* parent, const std::string& file, const eng::Vec2& position, int z) {
    eng::Sprite* sprite = pictureSprite(file);
    sprite->setPosition(position);
    parent->addChild(sprite, z);
    return sprite;
}

eng::Sprite* Utils::frameSprite(const std::string& frameName) {
    return eng::Sprite::createWithSpriteFrame(spriteFrameByName(frameName.c_str()));
}

eng::Animation* Utils::createAnimByFile(const char* format, float delay, int count, int start) {
    return animationOf(format, delay, count, start, &Utils::pictureFrame);
}

eng::Animation* Utils::createAnimByFrame(const char* format, float delay, int count, int start) {
    return animationOf(format, delay, count, start, &Utils::spriteFrameByName);
}
