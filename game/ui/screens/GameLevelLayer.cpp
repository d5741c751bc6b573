/*
 * Keeps the carousel's state in the positions of the item nodes; their scales are worked out from
 * these. Level i, item i and the dot children 2i and 2i + 1 belong together, so the lists must be
 * filled in the same order. onBeforeShow() rebuilds them all from the map, which has to be set by
 * then. One touch at a time is followed: its moves shift the items, and its end leads either to
 * snap() or to tapAt(). During a snap new touches are turned away until onAdjustFinish() has run.
 */
#include "game/ui/screens/GameLevelLayer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/core/CallJava.h"
#include "game/core/GameLevel.h"
#include "game/core/GameManager.h"
#include "game/core/Res.h"
#include "game/core/Utils.h"
#include "engine/actions/Actions.h"
#include "engine/input/Menu.h"
#include "engine/input/MenuItemSprite.h"
#include "engine/platform/Director.h"
#include "engine/resources/TextureCache.h"
#include "engine/scene/AtlasLabel.h"
#include "engine/scene/Sprite.h"
#include "game/ui/dialogs/AlertLayer.h"
#include "game/ui/dialogs/DailyTaskLayer.h"
#include "game/ui/framework/UiFactory.h"
#include "game/ui/screens/GameLevelNode.h"

namespace {

constexpr float kPulseSeconds = 0.7f;
constexpr uint8_t kPulseFaintest = 10;
constexpr float kFlagBeatSeconds = 0.4f;
constexpr float kFlagSmallest = 0.8f;
constexpr float kItemRowShare = 0.55f;
constexpr float kDotY = 50.0f;
constexpr float kDotCentre = 7.0f;
constexpr int kDigitWidth = 26;
constexpr int kDigitHeight = 34;

}  // namespace

GameLevelLayer* GameLevelLayer::create() { return eng::make<GameLevelLayer>(); }

bool GameLevelLayer::init() {
    if (!BaseUILayer::init()) return false;
    levels.clear();
    touches.clear();
    touchStart = touchLast = {0.0f, 0.0f};
    isDragging = isAdjusting = false;
    curPage = 0;

    eng::Sprite* background = UiFactory::titledScreen(this, Res::background::s_level, Res::text::s_level_select);
    itemLayer = eng::Layer::create();
    background->addChild(itemLayer);
    dotLayer = eng::Layer::create();
    background->addChild(dotLayer);
    background->addChild(UiFactory::sprite(Res::text::s_level, {0.5f, 0.5f}, {386.0f, 97.0f}));
    // The digits are cut from one picture in cells of 26 by 34, counted from '0'.
    pageLabel = eng::AtlasLabel::create("1", eng::TextureCache::instance().addImage(Res::text::s_num_level),
                                        kDigitWidth, kDigitHeight, '0');
    pageLabel->setAnchorPoint({0.0f, 0.5f});
    pageLabel->setPosition(427.0f, 95.0f);
    background->addChild(pageLabel);

    eng::MenuItemSprite* back = UiFactory::button(Res::ui::s_back_01, Res::ui::s_back_02,
                                                  [this](eng::MenuItem* item) { onBackSelected(item); });
    back->setPosition(52.0f, 453.0f);
    eng::Sprite* taskLook = UiFactory::sprite(Res::ui::s_daily_task_effect_02);
    taskLook->addChild(UiFactory::sprite(Res::ui::s_daily_task_see, {0.0f, 0.0f}, {0.0f, 12.0f}));
    // Fades down to 10 and back to 255, which makes a pulse of 1.4 seconds.
    taskLook->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::FadeTo::create(kPulseSeconds, kPulseFaintest), eng::FadeTo::create(kPulseSeconds, 255))));
    // One picture for both looks: the button does not change when pressed.
    auto* dailyTask = eng::MenuItemSprite::create(taskLook, nullptr,
                                                  [this](eng::MenuItem* item) { onDailyTaskSeeSelected(item); });
    dailyTask->setPosition(46.0f, 239.0f);
    eng::Menu* menu = eng::Menu::create({back, dailyTask});
    menu->setPosition(0.0f, 0.0f);
    background->addChild(menu);

    newFlag = UiFactory::sprite(Res::ui::s_flag_new, {0.5f, 0.5f}, {90.0f, 280.0f});
    newFlag->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::ScaleTo::create(kFlagBeatSeconds, kFlagSmallest), eng::ScaleTo::create(kFlagBeatSeconds, 1.0f))));
    background->addChild(newFlag);
    return true;
}

void GameLevelLayer::onBeforeShow() {
    BaseUILayer::onBeforeShow();
    // The order matters: the page is reset and the levels are copied before refreshItems() builds
    // from them, and the scales need the positions it sets.
    curPage = 0;
    levels.clear();
    GameLevel::copyByGameMap(gameMap, levels);
    refreshItems();
    updateItemScale();
    // Asked anew at each showing, since pressing the daily task button hides the flag.
    newFlag->setVisible(GameManager::sharedInstance()->hasDailyAwardTip());
}

void GameLevelLayer::onAfterShow() { setTouchEnabled(true); }

void GameLevelLayer::onBeforeHide() { setTouchEnabled(false); }

void GameLevelLayer::refreshItems() {
    dotLayer->removeAllChildren(true);
    itemLayer->removeAllChildren(true);
    const eng::Size window = eng::Director::instance().designSize();
    // Centres the row of dots: ten of them take 290, so in a window 800 wide the row starts at 255
    // and the first dot's middle lies at 262.
    float dotX = (window.width - kDotSpacing * static_cast<float>(levels.size())) / 2.0f;
    float itemX = window.width / 2.0f;
    const float itemY = kItemRowShare * window.height;
    for (const GameLevel* level : levels) {
        // Each level adds two children in this order, the plain dot and then the current one.
        // updateDot() finds them by index, so nothing else may be added to this layer.
        dotLayer->addChild(UiFactory::sprite(Res::ui::s_dot_bg, {0.5f, 0.5f}, {dotX + kDotCentre, kDotY}));
        eng::Sprite* current = UiFactory::sprite(Res::ui::s_dot_cur, {0.5f, 0.5f}, {dotX + kDotCentre, kDotY});
        current->setVisible(false);
        dotLayer->addChild(current);
        dotX += kDotSpacing;

        GameLevelNode* item = GameLevelNode::create();
        item->setPosition(itemX, itemY);
        itemLayer->addChild(item);
        // The content size does not change with the scale, so the items stand evenly spaced
        // however much they are shrunk.
        itemX += item->contentSize().width + kItemGap;
        item->setTaskImg(level->getPicture());
        item->setLockShow(level->isLocked());
    }
    updateDot(0);
}

void GameLevelLayer::updateDot(int page) {
    const auto& dots = dotLayer->children();
    // Without levels the page and the number stay as they were.
    if (dots.empty()) return;
    const auto dot = [&dots](int index) -> eng::Node* {
        return index >= 0 && static_cast<size_t>(index) < dots.size() ? dots[index] : nullptr;
    };
    // The old pair is put back before the new one is set, so that a call for the page already
    // shown still ends with its dot lit. From page 0 to 3, child 0 appears and 1 goes, then 6 goes
    // and 7 appears, and the label reads 4.
    if (eng::Node* old = dot(2 * curPage)) old->setVisible(true);
    if (eng::Node* old = dot(2 * curPage + 1)) old->setVisible(false);
    curPage = page;
    if (eng::Node* now = dot(2 * page)) now->setVisible(false);
    if (eng::Node* now = dot(2 * page + 1)) now->setVisible(true);
    pageLabel->setString(std::to_string(page + 1));
}

float GameLevelLayer::centre() const { return itemLayer->contentSize().width / 2.0f; }

void GameLevelLayer::updateItemScale() {
    const float c = centre();
    for (eng::Node* item : itemLayer->children()) {
        // The scale falls in a straight line with the distance: with a centre of 400, an item 200
        // away gets 0.85 and one 400 away 0.7. The test for zero also avoids 0 / 0 in a layer
        // without width.
        const float distance = std::fabs(item->position().x - c);
        // Items far enough to shrink to nothing are off the screen.
        item->setScale(distance == 0.0f ? 1.0f : 1.0f - kShrinkAtHalfWidth * distance / c);
    }
}

void GameLevelLayer::update(float /*dt*/) { updateItemScale(); }

void GameLevelLayer::onAdjustFinish(float /*dt*/) {
    unscheduleUpdate();
    isAdjusting = false;
    // The timer can fire a frame before the moves take their last step;
    // the items end exactly where the snap sends them, so the centred level
    // stands at full size and not a little shrunk.
    const auto& items = itemLayer->children();
    // snapEnds was filled in the order of the items, so the index pairs them. The second bound
    // covers a list of items that has changed since.
    for (size_t i = 0; i < items.size() && i < snapEnds.size(); ++i) {
        // The move has to stop first, or its last step would set the position again.
        items[i]->stopAllActions();
        items[i]->setPosition(snapEnds[i], items[i]->position().y);
    }
    snapEnds.clear();
    // The updates for each frame are off by now, so the final positions need this one more pass.
    updateItemScale();
}

bool GameLevelLayer::onTouchBegan(const eng::Touch& touch) {
    // A touch turned away is still claimed by returning true. Its id is not stored, so its later
    // moves and its end do nothing.
    if (isAdjusting || itemLayer->children().empty() || !touches.empty()) return true;
    touches.push_back(touch.id);
    touchStart = touchLast = itemLayer->convertToNodeSpace(touch.location);
    return true;
}

void GameLevelLayer::moveItemsBy(float step) {
    // The items move and not their layer, so that centre() and the touch points keep the same
    // frame of reference.
    for (eng::Node* item : itemLayer->children()) item->setPosition(item->position().x + step, item->position().y);
}

void GameLevelLayer::onTouchMoved(const eng::Touch& touch) {
    if (std::find(touches.begin(), touches.end(), touch.id) == touches.end()) return;
    const eng::Vec2 point = itemLayer->convertToNodeSpace(touch.location);
    // Until the swipe starts touchLast stays at touchStart, so this is the whole travel. With
    // touches at 5, 14 and 16 from the start, the second one begins the swipe and the third moves
    // the items by 16.
    float step = point.x - touchLast.x;
    if (!isDragging) {
        // The travel so far counts in the first real step.
        if (std::fabs(step) >= kSwipeDistance) isDragging = true;
        return;
    }
    const float c = centre();
    // There is a first and a last item here, because onTouchBegan() tracks no touch while the list
    // is empty.
    const auto& items = itemLayer->children();
    bool refused = false;
    if (step >= 0.0f) {
        // The first level never moves right of the centre.
        const float first = items.front()->position().x;
        if (first >= c) {
            refused = true;
        } else if (first + step >= c) {
            // Cuts the step to what is left: with the centre at 400 and the first item at 390, a
            // step of 25 becomes 10.
            step = c - first;
        }
    } else {
        // Nor the last one left of it.
        const float last = items.back()->position().x;
        if (last <= c) {
            refused = true;
        } else if (last + step <= c) {
            step = c - last;
        }
    }
    // Moves on even when the step is refused, so that a finger turning back at the end of the row
    // shifts the items at once. snapTarget() also reads the direction from it.
    touchLast = point;
    if (refused || !Utils::isPointInNode(touch.location, itemLayer)) return;
    moveItemsBy(step);
    updateItemScale();
}

int GameLevelLayer::snapTarget() const {
    const float c = centre();
    const auto& items = itemLayer->children();
    const int count = static_cast<int>(items.size());
    // A swipe to the left looks for the last item that has come near enough, one to the right for
    // the first. With a centre of 400 and items 340 wide, level 1 starts at 770 with its left edge
    // at 600; a swipe of 50 brings that edge to 550, which is just enough to choose it. The full
    // width counts here, not the shrunk one.
    if (touchLast.x < touchStart.x) {
        for (int i = count - 1; i >= 0; --i) {
            if (items[i]->position().x - items[i]->contentSize().width / 2.0f <= c + kSnapDistance) return i;
        }
    } else {
        for (int i = 0; i < count; ++i) {
            if (items[i]->position().x + items[i]->contentSize().width / 2.0f >= c - kSnapDistance) return i;
        }
    }
    // Reached when no item is near enough; the page then stays.
    return curPage;
}

void GameLevelLayer::snap() {
    // Set before anything moves, so that no new touch can shift the items while they run to their
    // places.
    isAdjusting = true;
    const int target = snapTarget();
    if (target != curPage) {
        GameManager::sharedInstance()->playSound(Res::sound::s_roll_page, false);
        updateDot(target);
    }
    const auto& items = itemLayer->children();
    // One shift serves all items and keeps their spacing: a target at 720 with the centre at 400
    // sends each of them 320 to the left.
    const float shift = centre() - items[target]->position().x;
    snapEnds.clear();
    for (eng::Node* item : items) {
        snapEnds.push_back(item->position().x + shift);
        item->runAction(eng::MoveTo::create(kSnapSeconds, {snapEnds.back(), item->position().y}));
    }
    // Both timers belong together: the first calls update() in each frame to follow the motion,
    // and onAdjustFinish() ends it.
    scheduleUpdate();
    scheduleOnce(&GameLevelLayer::onAdjustFinish, kSnapSeconds);
}

void GameLevelLayer::tapAt(const eng::Vec2& worldPoint) {
    const float c = centre();
    const auto& items = itemLayer->children();
    for (size_t i = 0; i < items.size() && i < levels.size(); ++i) {
        if (std::fabs(items[i]->position().x - c) > kCentredDistance) continue;
        // Only the centred item reacts. A tap beside it, on a neighbour as well, ends the search
        // without an event.
        if (!Utils::isPointInNode(worldPoint, items[i])) return;
        GameLevel* level = levels[i];
        if (level->isLocked()) {
            AlertLayer::Builder builder;
            builder.type = AlertLayer::kTypePositive;
            builder.message = Res::str::getStr(Res::str::s_passPrevLevel);
            builder.showAt(this);
            return;
        }
        GameManager::sharedInstance()->playSound(Res::sound::s_click, false);
        int index = level->getIndex();
        sendEvent(kEventLevelChosen, &index);
        return;
    }
}

void GameLevelLayer::stopTracking() {
    touches.clear();
    isDragging = false;
}

void GameLevelLayer::onTouchEnded(const eng::Touch& touch) {
    if (std::find(touches.begin(), touches.end(), touch.id) == touches.end()) return;
    if (isDragging) {
        snap();
    } else {
        // The level event is sent from inside this call and the tracking is cleared after it, so
        // the layer must still exist when the listener returns.
        tapAt(touch.location);
    }
    stopTracking();
}

void GameLevelLayer::onTouchCancelled(const eng::Touch& touch) {
    if (std::find(touches.begin(), touches.end(), touch.id) == touches.end()) return;
    stopTracking();
}

void GameLevelLayer::onBackSelected(eng::MenuItem* /*item*/) {
    // With its id forgotten, a touch still held down can no longer snap the row or start a level
    // when it ends.
    touches.clear();
    GameManager::sharedInstance()->playSound(Res::sound::s_back, false);
    sendEvent(kEventBack);
}

void GameLevelLayer::onDailyTaskSeeSelected(eng::MenuItem* /*item*/) {
    CallJava::doLog(CallJava::kReportDailyTaskSeen);
    GameManager::sharedInstance()->playSound(Res::sound::s_click, false);
    // The flag goes with the press itself, even if the dialog cannot be created below.
    newFlag->setVisible(false);
    GameManager::sharedInstance()->updateDailyAwardTip();
    DailyTaskLayer* tasks = DailyTaskLayer::create();
    if (tasks == nullptr) return;
    tasks->setListener(this, handlerOf(&GameLevelLayer::onDailyTaskLayerEvent));
    tasks->showAt(this, {0.0f, 0.0f}, {0.0f, 0.0f});
}

// No event of the dialog changes anything on this screen.
void GameLevelLayer::onDailyTaskLayerEvent(const IEventListener::Event& /*event*/) {}
