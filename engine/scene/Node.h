#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/base/Object.h"
#include "engine/base/Types.h"
#include "engine/platform/Scheduler.h"

namespace eng {

class Action;
class Renderer;

// A node of the scene graph. Its actions and timers run only while it is
// part of the running scene: they are paused until the node enters and again
// when it exits. Children are kept sorted by z-order, and by arrival among
// equal z-orders; they are retained by their parent.
class Node : public Object {
public:
    static constexpr int kInvalidTag = -1;

    static Node* create();
    ~Node() override;

    // Nodes alive in the process, for leak checks and soak runs.
    static std::size_t liveCount();

    // Hierarchy.
    void addChild(Node* child);
    void addChild(Node* child, int zOrder);
    virtual void addChild(Node* child, int zOrder, int tag);
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    // Several at once, in the order given, for the price of one pass over
    // the list; what is not a child of this node is passed over.
    void removeChildren(const std::vector<Node*>& children, bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    void reorderChild(Node* child, int zOrder);
    Node* getChildByTag(int tag) const;
    // In drawing order: by z-order, and by arrival among equal z-orders.
    const std::vector<Node*>& children() const {
        sortChildren();
        return m_children;
    }
    Node* parent() const { return m_parent; }

    // Geometry.
    // The setters only mark the transform; it is rebuilt when next asked for.
    void setPosition(const Vec2& position) {
        m_position = position;
        markMoved();
    }
    void setPosition(float x, float y) { setPosition({x, y}); }
    const Vec2& position() const { return m_position; }
    void setAnchorPoint(const Vec2& anchor);
    const Vec2& anchorPoint() const { return m_anchor; }
    virtual void setContentSize(const Size& size);
    const Size& contentSize() const { return m_contentSize; }
    void setScale(float scale);
    void setScaleX(float scale);
    void setScaleY(float scale);
    float scale() const { return m_scaleX; }
    float scaleX() const { return m_scaleX; }
    float scaleY() const { return m_scaleY; }
    // Degrees, clockwise.
    void setRotation(float degrees) {
        m_rotation = degrees;
        markMoved();
    }
    float rotation() const { return m_rotation; }

    // Colour tint and opacity of what this node draws itself; they do not
    // cascade to children.
    virtual void setColor(const Color3B& color) { m_color = color; }
    const Color3B& color() const { return m_color; }
    virtual void setOpacity(uint8_t opacity) { m_opacity = opacity; }
    uint8_t opacity() const { return m_opacity; }
    // Both together, as the vertices this node draws carry them.
    Color4B colorWithOpacity() const { return {m_color.r, m_color.g, m_color.b, m_opacity}; }

    void setVisible(bool visible) { m_visible = visible; }
    bool isVisible() const { return m_visible; }
    int zOrder() const { return m_zOrder; }
    // Reorders the node in its parent; before it has one, addChild(child)
    // takes this z-order.
    void setZOrder(int zOrder);
    void setTag(int tag) { m_tag = tag; }
    int tag() const { return m_tag; }

    // Transforms between this node's space, its parent's space and the world
    // (the design space of the scene).
    const AffineTransform& nodeToParentTransform() const;
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    // The content rectangle in the parent's space.
    Rect boundingBox() const;

    // Running state.
    virtual void onEnter();
    virtual void onExit();
    bool isRunning() const { return m_running; }
    // Stops every action and timer of this node and its subtree.
    virtual void cleanup();

    // Actions.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    std::size_t numberOfRunningActions() const;

    // Timers. Call-backs are member functions of the node's class.
    template <class T>
    void schedule(void (T::*selector)(float), float interval = 0.0f) {
        scheduleSelector(static_cast<Scheduler::Selector>(selector), interval, Scheduler::kRepeatForever, 0.0f);
    }
    template <class T>
    void schedule(void (T::*selector)(float), float interval, unsigned repeat, float delay) {
        scheduleSelector(static_cast<Scheduler::Selector>(selector), interval, repeat, delay);
    }
    template <class T>
    void scheduleOnce(void (T::*selector)(float), float delay) {
        scheduleSelector(static_cast<Scheduler::Selector>(selector), 0.0f, 0, delay);
    }
    template <class T>
    void unschedule(void (T::*selector)(float)) {
        unscheduleSelector(static_cast<Scheduler::Selector>(selector));
    }
    template <class T>
    bool isScheduled(void (T::*selector)(float)) const {
        return isSelectorScheduled(static_cast<Scheduler::Selector>(selector));
    }
    void unscheduleAllSelectors();
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt);

    // Pausing this node alone, or its whole subtree. Resuming has no effect
    // on a node outside the running scene: it stays paused until it enters.
    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();
    void pauseSubtree();
    void resumeSubtree();

    // Drawing. visit() draws the subtree: children with negative z first,
    // then this node, then the others. parentToOutput places the parent in
    // the renderer's output; a frame starts from renderer.designToOutput().
    void visit(Renderer& renderer, const AffineTransform& parentToOutput);
    virtual void draw(Renderer& renderer, const AffineTransform& nodeToOutput);

protected:
    friend class MakeAccess;
    Node();
    virtual bool init() { return true; }

    // One node's turn in the visit, the step a node that draws its subtree
    // differently overrides. Transforms are worked out again only where the
    // node or one of its ancestors moved since its last turn.
    virtual void visit(Renderer& renderer, const AffineTransform& parentToOutput, bool parentMoved);
    // Brings nodeToOutput() up to date; true when it was worked out again,
    // which the children must then follow.
    bool updateOutputTransform(const AffineTransform& parentToOutput, bool parentMoved) {
        if (!parentMoved && !m_outputDirty) return false;
        // A transform just rebuilt is taken from registers, not read back
        // from the member it was stored in.
        m_toOutput = (m_transformDirty ? rebuildTransform() : m_transform).concat(parentToOutput);
        m_outputDirty = false;
        return true;
    }
    const AffineTransform& nodeToOutput() const { return m_toOutput; }
    // The children in z-order, with this node's own draw in its place.
    void drawSubtree(Renderer& renderer, bool moved) {
        if (m_children.empty()) {
            draw(renderer, m_toOutput);
        } else {
            drawWithChildren(renderer, moved);
        }
    }

    void scheduleSelector(Scheduler::Selector selector, float interval, unsigned repeat, float delay);
    void unscheduleSelector(Scheduler::Selector selector);
    bool isSelectorScheduled(Scheduler::Selector selector) const;

private:
    void drawWithChildren(Renderer& renderer, bool moved);
    // Works out m_transform again and returns it. Inline, so that the visit
    // keeps the result in registers.
    AffineTransform rebuildTransform() const {
        // Scale, then rotate clockwise, then place the anchor at the position.
        float cosR = 1.0f;
        float sinR = 0.0f;
        if (m_rotation != 0.0f) {
            const float radians = m_rotation * kDegreesToRadians;
            cosR = std::cos(radians);
            sinR = std::sin(radians);
        }
        AffineTransform t;
        t.a = cosR * m_scaleX;
        t.b = -sinR * m_scaleX;
        t.c = sinR * m_scaleY;
        t.d = cosR * m_scaleY;
        const float ax = m_anchor.x * m_contentSize.width;
        const float ay = m_anchor.y * m_contentSize.height;
        t.tx = m_position.x - (t.a * ax + t.c * ay);
        t.ty = m_position.y - (t.b * ax + t.d * ay);
        m_transform = t;
        m_transformDirty = false;
        return t;
    }
    static constexpr float kDegreesToRadians = 3.14159265f / 180.0f;
    void markMoved() {
        m_transformDirty = true;
        m_outputDirty = true;
    }
    void insertChild(Node* child, int zOrder);
    void sortChildren() const;
    void detachChild(Node* child, bool cleanup);

    // The fields are laid out by when a frame reads them: thousands of
    // nodes a frame do not stay in the caches, so every line a visit need
    // not touch counts. First, beside the vtable pointer, what every visit
    // reads, hidden nodes too, and what passes over all children read;
    // then what a drawn node reads; last what only changes of the tree read.
    bool m_visible = true;
    mutable bool m_transformDirty = true;
    bool m_outputDirty = true;
    // Sorted lazily: reorderChild only marks the list.
    mutable bool m_childrenUnsorted = false;
    int m_zOrder = 0;
    // Set while removeChildren takes this node out of its parent's list,
    // which reads it for each child.
    bool m_leaving = false;
    uint64_t m_arrival = 0;
    Color3B m_color;
    uint8_t m_opacity = 255;
    Vec2 m_position;
    Vec2 m_anchor;
    Size m_contentSize;
    float m_scaleX = 1.0f;
    float m_scaleY = 1.0f;
    float m_rotation = 0.0f;
    mutable AffineTransform m_transform;
    // Where the last visit drew this node; stale while m_outputDirty.
    AffineTransform m_toOutput;
    mutable std::vector<Node*> m_children;

    Node* m_parent = nullptr;
    // The newest arrival when the children were last sorted.
    mutable uint64_t m_sortedArrival = 0;
    int m_tag = kInvalidTag;
    bool m_running = false;
};

}  // namespace eng
