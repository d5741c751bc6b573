/*
 * Scrolls by moving the container inside the view; the container's position is the content offset.
 * A drag moves it directly, a release after a drag schedules deaccelerateScrolling, and that ends
 * in relocateContainer, which springs back to the ends if needed. These paths place the container
 * through setContentOffset, so the delegate hears of each step. Drags and bouncing glides are held
 * to the insets, which setContentSize works out from the sizes, so it has to be called before
 * scrolling starts.
 */
#include "game/ui/framework/MyScrollView.h"

#include <algorithm>
#include <cmath>

#include "game/core/Utils.h"
#include "engine/actions/Actions.h"
#include "engine/render/Renderer.h"
#include "game/ui/framework/MyScrollViewDelegate.h"

namespace {

// When low is above high, low wins. Content 150 high in a view 200 high gives low 50 and high 0,
// so the result is 50 and the content sits against the top of the view.
float clampTo(float value, float low, float high) { return std::max(low, std::min(value, high)); }

}  // namespace

MyScrollView* MyScrollView::create(const eng::Size& viewSize, eng::Node* container) { return eng::make<MyScrollView>(&MyScrollView::initWithViewSize, viewSize, container); }

bool MyScrollView::init() { return initWithViewSize(kDefaultViewSize, nullptr); }

bool MyScrollView::initWithViewSize(const eng::Size& size, eng::Node* content) {
    if (!eng::Layer::init()) return false;
    container = content != nullptr ? content : eng::Layer::create();
    container->setAnchorPoint({0.0f, 0.0f});
    setViewSize(size);
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(false);
    setTouchEnabled(true);
    touches.clear();
    delegate = nullptr;
    bounceable = true;
    clippingToBounds = true;
    container->setPosition(0.0f, 0.0f);
    direction = kDirectionBoth;
    touchLength = 0.0f;
    // The member must already be set here: addChild compares against it to attach the container to
    // the view and not to the container itself.
    addChild(container);
    return true;
}

void MyScrollView::setViewSize(const eng::Size& size) {
    viewSize = size;
    // Calls the base version because this class's own setContentSize resizes the container. The
    // insets stay as they were until updateInset runs.
    eng::Layer::setContentSize(size);
}

void MyScrollView::setContentSize(const eng::Size& size) {
    if (container == nullptr) return;
    container->setContentSize(size);
    updateInset();
}

eng::Vec2 MyScrollView::getContentOffset() const { return container->position(); }

void MyScrollView::setContentOffset(const eng::Vec2& offset, bool animated) {
    if (animated) {
        setContentOffsetInDuration(offset, kSpringBackSeconds);
        return;
    }
    eng::Vec2 placed = offset;
    // A bounceable view takes the offset as given, even past the ends, so callers that want a
    // limit clamp first.
    if (!bounceable) {
        const eng::Vec2 low = minContainerOffset();
        const eng::Vec2 high = maxContainerOffset();
        placed = {clampTo(offset.x, low.x, high.x), clampTo(offset.y, low.y, high.y)};
    }
    container->setPosition(placed);
    if (delegate != nullptr) delegate->scrollViewDidScroll(this);
}

void MyScrollView::setContentOffsetInDuration(const eng::Vec2& offset, float duration) {
    eng::Node* moved = container;
    container->runAction(eng::Sequence::create(eng::MoveTo::create(duration, offset),
                                               eng::CallFunc::create([this, moved] { stoppedAnimatedScroll(moved); })));
    // The move action changes the position without telling the delegate, so this scheduled call
    // reports the scrolling until the action's last step unschedules it.
    schedule(&MyScrollView::performedAnimatedScroll);
}

void MyScrollView::performedAnimatedScroll(float /*dt*/) {
    if (dragging) {
        unschedule(&MyScrollView::performedAnimatedScroll);
        return;
    }
    if (delegate != nullptr) delegate->scrollViewDidScroll(this);
}

void MyScrollView::stoppedAnimatedScroll(eng::Node* /*node*/) { unschedule(&MyScrollView::performedAnimatedScroll); }

eng::Vec2 MyScrollView::minContainerOffset() const {
    const eng::Size& size = container->contentSize();
    // At this offset the container's top right corner meets the view's. A view 200 high over
    // content 500 high gives y = -300, or -800 with the container scaled to 2.
    return {viewSize.width - size.width * container->scaleX(), viewSize.height - size.height * container->scaleY()};
}

eng::Vec2 MyScrollView::maxContainerOffset() const { return {0.0f, 0.0f}; }

void MyScrollView::relocateContainer(bool animated) {
    const eng::Vec2 old = getContentOffset();
    const eng::Vec2 low = minContainerOffset();
    const eng::Vec2 high = maxContainerOffset();
    eng::Vec2 placed = old;
    if (direction != kDirectionVertical) placed.x = clampTo(placed.x, low.x, high.x);
    if (direction != kDirectionHorizontal) placed.y = clampTo(placed.y, low.y, high.y);
    // A container already within its ends is left alone, so no action starts and the delegate
    // hears nothing.
    if (placed != old) setContentOffset(placed, animated);
}

void MyScrollView::updateInset() {
    if (container == nullptr) return;
    // With a view 200 high and content 500 high the bounce is 40, so y may run from -340 to 40
    // while the true ends are -300 and 0.
    const eng::Vec2 bounce{viewSize.width * kBounceShare, viewSize.height * kBounceShare};
    maxInset = maxContainerOffset() + bounce;
    minInset = minContainerOffset() - bounce;
}

void MyScrollView::addChild(eng::Node* child, int zOrder, int tag) {
    if (child == nullptr) return;
    child->setAnchorPoint({0.0f, 0.0f});
    if (child == container) {
        eng::Layer::addChild(child, zOrder, tag);
    } else {
        container->addChild(child, zOrder, tag);
    }
}

void MyScrollView::forgetTouches() {
    touches.clear();
    dragging = false;
    touchMoved = false;
}

void MyScrollView::setTouchEnabled(bool enabled) {
    eng::Layer::setTouchEnabled(enabled);
    if (!enabled) forgetTouches();
}

MyScrollView::TrackedTouch* MyScrollView::findTouch(int touchId) {
    auto found = std::find_if(touches.begin(), touches.end(),
                              [touchId](const TrackedTouch& tracked) { return tracked.id == touchId; });
    return found == touches.end() ? nullptr : &*found;
}

bool MyScrollView::isInView(const eng::Vec2& worldPoint) const { return Utils::isPointInNode(worldPoint, this); }

eng::Vec2 MyScrollView::alongDirection(const eng::Vec2& move) const {
    if (direction == kDirectionHorizontal) return {move.x, 0.0f};
    if (direction == kDirectionVertical) return {0.0f, move.y};
    return move;
}

bool MyScrollView::onTouchBegan(const eng::Touch& touch) {
    if (!Utils::isVisibleInNodeTree(this)) return false;
    if (touches.size() >= 2 || !isInView(touch.location)) return false;
    // A touch id that is already tracked is not added twice, so it cannot pass for a second
    // finger.
    if (findTouch(touch.id) == nullptr) touches.push_back({touch.id, touch.location});
    if (touches.size() == 1) {
        touchPoint = convertToNodeSpace(touch.location);
        touchMoved = false;
        dragging = true;
        scrollDistance = {0.0f, 0.0f};
        touchLength = 0.0f;
        if (delegate != nullptr) delegate->scrollViewDidClickDown(this, touch);
    } else {
        const eng::Vec2 first = touches[0].location;
        const eng::Vec2 second = touches[1].location;
        touchPoint = convertToNodeSpace((first + second) * 0.5f);
        touchLength = container->convertToNodeSpace(first).distance(container->convertToNodeSpace(second));
        // A second finger ends the drag. Lifting one of the two does not resume it; scrolling
        // needs a new first touch once both are gone.
        dragging = false;
    }
    return true;
}

void MyScrollView::onTouchMoved(const eng::Touch& touch) {
    TrackedTouch* tracked = findTouch(touch.id);
    if (tracked == nullptr || !Utils::isVisibleInNodeTree(this)) return;
    tracked->location = touch.location;
    if (touches.size() != 1 || !dragging) return;

    const eng::Vec2 point = convertToNodeSpace(touch.location);
    const eng::Vec2 move = point - touchPoint;
    if (!touchMoved) {
        // The finger may wobble a little without scrolling.
        if (std::fabs(move.x) < kTapDistance && std::fabs(move.y) < kTapDistance) return;
        touchMoved = true;
    }
    // Updated before the view test, so a finger that leaves the view and comes back moves the
    // container by its latest step only, not by the whole detour.
    touchPoint = point;
    if (!isInView(touch.location)) return;

    const eng::Vec2 step = alongDirection(move);
    const eng::Vec2 moved = container->position() + step;
    container->setPosition(moved);
    const eng::Vec2 placed{clampTo(moved.x, minInset.x, maxInset.x), clampTo(moved.y, minInset.y, maxInset.y)};
    // What the insets cut off is not part of the speed the glide takes on.
    scrollDistance = step - (placed - moved);
    // For a view that does not bounce, this narrows the range further, from the insets to the true
    // ends.
    setContentOffset(placed, false);
}

void MyScrollView::onTouchEnded(const eng::Touch& touch) {
    if (findTouch(touch.id) == nullptr || !Utils::isVisibleInNodeTree(this)) return;
    // Only the last finger left decides between a click and a glide; lifting one of two reports
    // nothing.
    if (touches.size() == 1) {
        if (touchMoved) {
            // dragging is still true here and is cleared below, before the glide's first step,
            // which would otherwise unschedule itself.
            schedule(&MyScrollView::deaccelerateScrolling);
            if (delegate != nullptr) delegate->scrollViewDidClickCancel(this, touch);
        } else if (delegate != nullptr) {
            delegate->scrollViewDidClickUp(this, touch);
        }
    }
    std::erase_if(touches, [&touch](const TrackedTouch& tracked) { return tracked.id == touch.id; });
    if (touches.empty()) {
        dragging = false;
        touchMoved = false;
    }
}

// A cancelled touch is only forgotten: it starts no glide and reports no click.
void MyScrollView::onTouchCancelled(const eng::Touch& touch) {
    std::erase_if(touches, [&touch](const TrackedTouch& tracked) { return tracked.id == touch.id; });
    if (touches.empty()) {
        dragging = false;
        touchMoved = false;
    }
}

void MyScrollView::deaccelerateScrolling(float /*dt*/) {
    // A new finger on the view takes over, and the glide stops where it is.
    if (dragging) {
        unschedule(&MyScrollView::deaccelerateScrolling);
        return;
    }
    // The speed is a distance per call and does not depend on dt. Away from the limits, a speed of
    // 20 moves the container by 20, 19, then 18.05, and falls to 1 or less after 59 calls.
    const eng::Vec2 moved = container->position() + scrollDistance;
    container->setPosition(moved);
    const eng::Vec2 low = bounceable ? minInset : minContainerOffset();
    const eng::Vec2 high = bounceable ? maxInset : maxContainerOffset();
    const eng::Vec2 placed{clampTo(moved.x, low.x, high.x), clampTo(moved.y, low.y, high.y)};
    scrollDistance = (scrollDistance - (placed - moved)) * kGlideSlowDown;
    setContentOffset(placed, false);

    const bool slow = std::fabs(scrollDistance.x) <= kGlideStop && std::fabs(scrollDistance.y) <= kGlideStop;
    // Only a scrolled axis can run into a limit: a container exactly as
    // wide as a vertical view always sits on both of its x limits.
    const bool atLimitX = direction != kDirectionVertical && (placed.x == low.x || placed.x == high.x);
    const bool atLimitY = direction != kDirectionHorizontal && (placed.y == low.y || placed.y == high.y);
    const bool atLimit = atLimitX || atLimitY;
    if (slow || atLimit) {
        unschedule(&MyScrollView::deaccelerateScrolling);
        // Moves only a container that stopped past an end: one halted at y = 40 with an upper end
        // of 0 returns to 0 in kSpringBackSeconds.
        relocateContainer(true);
    }
}

void MyScrollView::beforeDraw(eng::Renderer& renderer) {
    if (!clippingToBounds) return;
    renderer.pushScissor(eng::transformRect({0.0f, 0.0f, viewSize.width, viewSize.height}, nodeToOutput()));
}

void MyScrollView::afterDraw(eng::Renderer& renderer) {
    if (clippingToBounds) renderer.popScissor();
}

void MyScrollView::visit(eng::Renderer& renderer, const eng::AffineTransform& parentToOutput, bool parentMoved) {
    // A hidden view is left to the base class, and no scissor is pushed for it.
    if (!isVisible()) {
        eng::Layer::visit(renderer, parentToOutput, parentMoved);
        return;
    }
    // Must come before beforeDraw, which turns the view's rectangle into output coordinates with
    // this transform. The scissor then encloses the whole subtree and is popped after it, so later
    // nodes are not clipped.
    const bool moved = updateOutputTransform(parentToOutput, parentMoved);
    beforeDraw(renderer);
    drawSubtree(renderer, moved);
    afterDraw(renderer);
}
