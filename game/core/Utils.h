#pragma once

#include <string>

#include "engine/base/Types.h"
#include "engine/input/MenuItem.h"

namespace eng {
class Animation;
class MenuItemSprite;
class Node;
class ProgressTimer;
class Sprite;
class SpriteFrame;
}  // namespace eng

// Stateless helpers on nodes, sprites, labels, menus, animations and
// progress bars.
// A null node, bar or name does nothing and answers false or null.
class Utils {
public:
    // The game's pi, a little short of the true one; every angle conversion
    // uses it so that directions come out the way the game always had them.
    static constexpr float kPi = 3.1415925f;
    static constexpr float kRadiansPerDegree = kPi / 180.0f;

    // A menu item whose pressed picture is the normal one scaled by `scale`
    // about its centre; pressing it calls `selector` on `target`. Null when
    // the picture or frame cannot be found.
    template <class Target, class Sender>
    static eng::MenuItemSprite* scaleSpriteMenuItemByFile(Target* target, void (Target::*selector)(Sender*),
                                                          const char* file, float scale) {
        return scaleSpriteMenuItem(pictureFrame(file), callbackOf(target, selector), scale);
    }
    template <class Target, class Sender>
    static eng::MenuItemSprite* scaleSpriteMenuItemByFrame(Target* target, void (Target::*selector)(Sender*),
                                                           const char* frameName, float scale) {
        return scaleSpriteMenuItem(spriteFrameByName(frameName), callbackOf(target, selector), scale);
    }
    static eng::MenuItemSprite* scaleSpriteMenuItem(eng::SpriteFrame* picture, eng::MenuItem::Callback callback,
                                                    float scale);

    static bool isVisibleInNodeTree(const eng::Node* node);
    // Collision areas are rectangles relative to a position; this is the
    // area placed at `position`.
    static eng::Rect areaAt(const eng::Vec2& position, const eng::Rect& area) {
        return {area.origin.x + position.x, area.origin.y + position.y, area.size.width, area.size.height};
    }
    static bool isCollideAreaIntersects(const eng::Vec2& p1, const eng::Rect& r1, const eng::Vec2& p2,
                                        const eng::Rect& r2);
    static bool isPointCollideArea(const eng::Vec2& point, const eng::Node* node, const eng::Rect& rect);
    // The point at `radius` from `center` towards `toward`, turned by
    // `angleOffset` degrees (whole degrees, counter-clockwise).
    static void getPointOnCircle(const eng::Vec2& center, const eng::Vec2& toward, float angleOffset, float radius,
                                 eng::Vec2& out);
    // The direction from center to toward in degrees (90 straight up), from
    // whole-point differences; 0 when they coincide.
    static float directionDegrees(const eng::Vec2& center, const eng::Vec2& toward);

    static void removeAllNodesByTag(eng::Node* parent, int tag, bool cleanup);
    static void setSpriteColorByTag(eng::Node* parent, int tag, const eng::Color3B& color);

    template <class TextLabel>
    static void setLabelString(TextLabel* label, const char* first, const char* second) {
        label->setString(std::string(first) + second);
    }
    template <class TextLabel>
    static void setIntString(TextLabel* label, int n) {
        label->setString(std::to_string(n));
    }
    // At most `mostDigits` characters are shown.
    template <class TextLabel>
    static void setIntString(TextLabel* label, int n, int mostDigits) {
        label->setString(std::to_string(n).substr(0, mostDigits > 0 ? mostDigits : 0));
    }

    // A gold amount drawn from the gold sheet: the sign frame, the digits
    // (at most five) and the coin, side by side from x = 0, each anchored at
    // its left middle; not yet added to a parent.
    static eng::Node* goldenFigure(const char* signFrame, int amount);
    // The rising "+amount" with a coin, fading over one second and removing
    // itself; not yet added to a parent. Shows at most five digits.
    static eng::Node* createGoldenEffectNode(int amount, float rise);
    // A bar over the whole picture of a file, filling from its left end and
    // shown at `percent`.
    static eng::ProgressTimer* leftToRightBar(const std::string& file, float percent);
    // Animates the bar to value/max (clamped to 0..100 percent) at `speed`
    // percent per second.
    static void animToProgress(eng::ProgressTimer* timer, float value, float max, float speed);

    static bool isPathExists(const std::string& path);
    static bool isPointInNode(const eng::Vec2& worldPoint, const eng::Node* node);
    static bool loadPlistFrames(const char* plist);
    // The node's direct children (all descendants when recursive), then the
    // node itself.
    static void pauseNode(eng::Node* node, bool recursive);
    static void resumeNode(eng::Node* node, bool recursive);

    static eng::SpriteFrame* spriteFrameByName(const char* name);
    static eng::SpriteFrame* spriteFrame(const char* format, int n);
    // The whole picture of a file as a frame; null when it cannot be loaded.
    static eng::SpriteFrame* pictureFrame(const char* file);
    // A sprite showing the whole picture of a file; one that cannot be
    // loaded gives a sprite that draws nothing.
    static eng::Sprite* pictureSprite(const std::string& file);
    // The same sprite at a position, added to a parent.
    static eng::Sprite* placedPicture(eng::Node* parent, const std::string& file, const eng::Vec2& position,
                                      int z = 0);
    // A sprite showing the named frame of the frame cache; a frame not in
    // the cache gives a sprite that draws nothing.
    static eng::Sprite* frameSprite(const std::string& frameName);
    // Frames format(i, start + count) for i = start .. start + count - 1,
    // from picture files or from the frame cache; missing ones are left out.
    static eng::Animation* createAnimByFile(const char* format, float delay, int count, int start);
    static eng::Animation* createAnimByFrame(const char* format, float delay, int count, int start);

private:
    template <class Target, class Sender>
    static eng::MenuItem::Callback callbackOf(Target* target, void (Target::*selector)(Sender*)) {
        return [target, selector](eng::MenuItem* item) { (target->*selector)(item); };
    }
};
