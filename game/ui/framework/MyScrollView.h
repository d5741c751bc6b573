#pragma once

#include <vector>

#include "engine/scene/Layer.h"

class MyScrollViewDelegate;

namespace eng {
class Renderer;
}

// A clipped window (the view) onto a larger child (the container) that one
// finger drags. Released, the container glides on and slows down, and
// springs back when it was pulled past an end. A touch that moves less than
// kTapDistance in each axis is a tap: it scrolls nothing and is reported as
// a click up; a larger movement scrolls and is reported as a click cancel.
class MyScrollView : public eng::Layer {
public:
    static constexpr int kDirectionHorizontal = 0;
    static constexpr int kDirectionVertical = 1;
    static constexpr int kDirectionBoth = 2;
    static constexpr float kTapDistance = 12.0f;
    // The glide keeps this share of its speed from one frame to the next.
    static constexpr float kGlideSlowDown = 0.95f;
    // It ends once it moves no more than this per frame in each axis.
    static constexpr float kGlideStop = 1.0f;
    // How far past its ends a drag may pull the container, as a share of
    // the view size.
    static constexpr float kBounceShare = 0.2f;
    static constexpr float kSpringBackSeconds = 0.15f;
    // Asked just after the menus, and it leaves the touch to others too.
    static constexpr int kTouchPriority = -127;
    static constexpr eng::Size kDefaultViewSize{200.0f, 200.0f};

    // Without a container, the view makes an empty one.
    static MyScrollView* create(const eng::Size& viewSize, eng::Node* container);

    // A 200 x 200 view with a container of its own.
    bool init() override;
    bool initWithViewSize(const eng::Size& viewSize, eng::Node* container);

    void setViewSize(const eng::Size& size);

    // What it holds, for its owner, the tests and the players to read.
    eng::Node* getContainer() const { return container; }
    // The container's size, what there is to scroll; the view's own size
    // is the view size.
    void setContentSize(const eng::Size& size) override;

    // What it holds, for its owner, the tests and the players to read.
    void setDirection(int value) { direction = value; }

    eng::Vec2 getContentOffset() const;
    void setContentOffset(const eng::Vec2& offset, bool animated);
    void setContentOffsetInDuration(const eng::Vec2& offset, float duration);
    void performedAnimatedScroll(float dt);
    void stoppedAnimatedScroll(eng::Node* node);
    eng::Vec2 minContainerOffset() const;
    eng::Vec2 maxContainerOffset() const;
    // Moves the container back inside its ends along the scrolled axes.
    void relocateContainer(bool animated);
    void updateInset();

    // The container goes to the view; anything else into the container.
    // Either way the node is placed by its bottom-left corner.
    void addChild(eng::Node* child, int zOrder, int tag) override;
    using eng::Layer::addChild;

    // Switching off also forgets the touches being tracked.
    void setTouchEnabled(bool enabled) override;
    bool onTouchBegan(const eng::Touch& touch) override;
    void onTouchMoved(const eng::Touch& touch) override;
    void onTouchEnded(const eng::Touch& touch) override;
    void onTouchCancelled(const eng::Touch& touch) override;

    void deaccelerateScrolling(float dt);

    // The fingers being tracked, at most two, with where each last was.
    struct TrackedTouch {
        int id = 0;
        eng::Vec2 location;
    };

    // What it holds, for its owner, the tests and the players to read.
    void setDelegate(MyScrollViewDelegate* value) { delegate = value; }
    bool isDragging() const { return dragging; }
    bool isTouchMoved() const { return touchMoved; }
    const std::vector<MyScrollView::TrackedTouch>& getTouches() const { return touches; }
    void setBounceable(bool value) { bounceable = value; }

protected:
    friend class eng::MakeAccess;
    void visit(eng::Renderer& renderer, const eng::AffineTransform& parentToOutput, bool parentMoved) override;

private:
    MyScrollViewDelegate* delegate = nullptr;
    int direction = kDirectionBoth;
    bool dragging = false;
    eng::Node* container = nullptr;
    bool touchMoved = false;
    eng::Vec2 maxInset;
    eng::Vec2 minInset;
    bool bounceable = false;
    bool clippingToBounds = false;
    eng::Vec2 scrollDistance;
    eng::Vec2 touchPoint;
    float touchLength = 0.0f;
    std::vector<TrackedTouch> touches;
    eng::Size viewSize;

    MyScrollView() = default;

    void beforeDraw(eng::Renderer& renderer);
    void afterDraw(eng::Renderer& renderer);
    TrackedTouch* findTouch(int touchId);
    bool isInView(const eng::Vec2& worldPoint) const;
    // Keeps only the scrolled axes of a move.
    eng::Vec2 alongDirection(const eng::Vec2& move) const;
    void forgetTouches();
};
