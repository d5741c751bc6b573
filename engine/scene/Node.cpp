#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/platform/Director.h"

namespace eng {

namespace {
// Wide enough never to wrap: a zombie reordered every frame would use up
// 32 bits in a few hours.
uint64_t s_arrivals = 0;
uint64_t nextArrival() { return ++s_arrivals; }

Scheduler& scheduler() { return Director::instance().scheduler(); }
// Nodes are made and destroyed on the main thread only.
std::size_t s_liveNodes = 0;
ActionManager& actions() { return Director::instance().actionManager(); }
}  // namespace

Node* Node::create() { return make<Node>(); }

Node::Node() { ++s_liveNodes; }

std::size_t Node::liveCount() { return s_liveNodes; }

Node::~Node() {
    --s_liveNodes;
    for (Node* child : m_children) {
        // A child may outlive this node if someone else retains it, so its parent pointer is
        // cleared first.
        child->m_parent = nullptr;
        child->release();
    }
    // Both managers are keyed by this address and must drop it before the memory goes.
    scheduler().forget(this);
    actions().forget(this);
}

void Node::addChild(Node* child) {
    // Uses the z-order and tag the child already has; a null child gets placeholders and is turned
    // away by the full overload.
    addChild(child, child ? child->m_zOrder : 0, child ? child->m_tag : kInvalidTag);
}

void Node::addChild(Node* child, int zOrder) {
    addChild(child, zOrder, child ? child->m_tag : kInvalidTag);
}

void Node::addChild(Node* child, int zOrder, int tag) {
    // A child that already has a parent is refused, not moved: it must be removed from the old
    // parent first.
    if (!child || child->m_parent || child == this) return;
    // Balanced by the release in detachChild() or in the destructor.
    child->retain();
    child->m_tag = tag;
    child->m_parent = this;
    // The child's own transform is unchanged, but its cached output matrix belongs to another
    // place in the tree.
    child->m_outputDirty = true;
    insertChild(child, zOrder);
    // Comes last, so onEnter() finds the child already linked and in the list.
    if (m_running) child->onEnter();
}

void Node::insertChild(Node* child, int zOrder) {
    child->m_zOrder = zOrder;
    child->m_arrival = nextArrival();
    // The newest arrival goes last among its equals: at the end unless a
    // higher z-order is there.
    if (!m_children.empty() && m_children.back()->m_zOrder > zOrder) m_childrenUnsorted = true;
    m_children.push_back(child);
}

void Node::sortChildren() const {
    if (!m_childrenUnsorted) return;
    m_childrenUnsorted = false;
    // Sorted on copies of the keys beside the pointers: comparing through
    // the pointers would visit thousands of nodes many times over. The
    // children that kept their keys since the last sort are still in order
    // among themselves; only those that came or were reordered since, a few
    // of thousands in a frame of battle, are sorted, then merged in. Keys
    // are unique, so the result is that of sorting them all.
    struct Keyed {
        int zOrder;
        uint64_t arrival;
        Node* node;
    };
    static std::vector<Keyed> kept;
    static std::vector<Keyed> moved;
    kept.clear();
    moved.clear();
    for (Node* child : m_children) {
        (child->m_arrival > m_sortedArrival ? moved : kept).push_back({child->m_zOrder, child->m_arrival, child});
    }
    const auto before = [](const Keyed& a, const Keyed& b) {
        return a.zOrder != b.zOrder ? a.zOrder < b.zOrder : a.arrival < b.arrival;
    };
    std::sort(moved.begin(), moved.end(), before);
    auto k = kept.begin();
    auto m = moved.begin();
    for (Node*& child : m_children) {
        const bool takeMoved = k == kept.end() || (m != moved.end() && before(*m, *k));
        child = (takeMoved ? m++ : k++)->node;
    }
    m_sortedArrival = s_arrivals;
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->m_parent != this) return;
    detachChild(child, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    removeChild(getChildByTag(tag), cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    // Last drawn first; an exit call-back may reorder the ones left.
    while (!m_children.empty()) {
        sortChildren();
        detachChild(m_children.back(), cleanup);
    }
}

void Node::removeChildren(const std::vector<Node*>& children, bool cleanup) {
    std::vector<Node*> leaving;
    for (Node* child : children) {
        if (!child || child->m_parent != this || child->m_leaving) continue;
        // Kept alive through its exit call-backs and until the list closes up.
        child->retain();
        child->m_leaving = true;
        leaving.push_back(child);
        if (m_running) child->onExit();
        if (cleanup) child->cleanup();
    }
    if (leaving.empty()) return;
    std::erase_if(m_children, [](const Node* child) { return child->m_leaving; });
    for (Node* child : leaving) {
        child->m_leaving = false;
        child->m_parent = nullptr;
        child->release();  // the list's
        child->release();
    }
}

void Node::removeFromParent(bool cleanup) {
    if (m_parent) m_parent->removeChild(this, cleanup);
}

void Node::detachChild(Node* child, bool cleanup) {
    // Keep the child alive through its exit call-backs.
    child->retain();
    if (m_running) child->onExit();
    if (cleanup) child->cleanup();
    // Searched only after the call-backs, since one of them may have removed the child already. In
    // that case the parent's reference is gone too, and only the temporary one is released below.
    auto it = std::find(m_children.begin(), m_children.end(), child);
    if (it != m_children.end()) {
        m_children.erase(it);
        child->m_parent = nullptr;
        child->release();
    }
    // May destroy the child, so nothing may use it after this.
    child->release();
}

// The child keeps its place in the list, which is sorted again before it
// is next read: many zombies changing depth in one frame cost one sort.
void Node::reorderChild(Node* child, int zOrder) {
    if (!child || child->m_parent != this) return;
    child->m_zOrder = zOrder;
    child->m_arrival = nextArrival();
    m_childrenUnsorted = true;
}

void Node::setZOrder(int zOrder) {
    if (m_parent) {
        m_parent->reorderChild(this, zOrder);
    } else {
        m_zOrder = zOrder;
    }
}

Node* Node::getChildByTag(int tag) const {
    if (tag == kInvalidTag) return nullptr;
    sortChildren();
    for (Node* child : m_children) {
        if (child->m_tag == tag) return child;
    }
    return nullptr;
}

void Node::setAnchorPoint(const Vec2& anchor) {
    m_anchor = anchor;
    markMoved();
}

void Node::setContentSize(const Size& size) {
    m_contentSize = size;
    // The anchor offset is a fraction of the size, so a new size shifts the node's origin.
    markMoved();
}

void Node::setScale(float scale) {
    m_scaleX = m_scaleY = scale;
    markMoved();
}

void Node::setScaleX(float scale) {
    m_scaleX = scale;
    markMoved();
}

void Node::setScaleY(float scale) {
    m_scaleY = scale;
    markMoved();
}

const AffineTransform& Node::nodeToParentTransform() const {
    if (m_transformDirty) rebuildTransform();
    return m_transform;
}

AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform t = nodeToParentTransform();
    // Applies the nearest parent first and the root last. It reads no output matrix, so it is
    // right even before the first visit.
    for (const Node* p = m_parent; p; p = p->m_parent) {
        t = t.concat(p->nodeToParentTransform());
    }
    return t;
}

AffineTransform Node::worldToNodeTransform() const {
    return nodeToWorldTransform().inverted();
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    return worldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
    return nodeToWorldTransform().apply(nodePoint);
}

Rect Node::boundingBox() const {
    return transformRect({0.0f, 0.0f, m_contentSize.width, m_contentSize.height}, nodeToParentTransform());
}

void Node::onEnter() {
    m_running = true;
    resumeSchedulerAndActions();
    // Copy: a child's onEnter may add or remove siblings.
    const std::vector<Node*> children = this->children();
    for (Node* child : children) {
        if (child->m_parent == this) child->onEnter();
    }
}

void Node::onExit() {
    m_running = false;
    pauseSchedulerAndActions();
    const std::vector<Node*> children = this->children();
    for (Node* child : children) {
        if (child->m_parent == this) child->onExit();
    }
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllSelectors();
    unscheduleUpdate();
    for (Node* child : children()) child->cleanup();
}

Action* Node::runAction(Action* action) {
    // The last argument starts the action paused when the node is not running; onEnter() resumes
    // it. The two schedule calls below do the same.
    actions().addAction(action, this, !m_running);
    return action;
}

void Node::stopAllActions() {
    actions().removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    // Identifies the action by pointer alone, while the tag versions look only among this node's
    // actions.
    actions().removeAction(action);
}

void Node::stopActionByTag(int tag) {
    actions().removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    return actions().getActionByTag(tag, this);
}

std::size_t Node::numberOfRunningActions() const {
    return actions().numberOfRunningActions(this);
}

void Node::scheduleSelector(Scheduler::Selector selector, float interval, unsigned repeat, float delay) {
    scheduler().schedule(this, selector, interval, repeat, delay, !m_running);
}

void Node::unscheduleSelector(Scheduler::Selector selector) {
    scheduler().unschedule(this, selector);
}

bool Node::isSelectorScheduled(Scheduler::Selector selector) const {
    return scheduler().isScheduled(this, selector);
}

void Node::unscheduleAllSelectors() {
    scheduler().unscheduleAll(this);
}

void Node::scheduleUpdate() {
    // The lambda holds a bare pointer to this node, so it relies on the destructor's forget(). The
    // call is virtual and reaches a subclass's update().
    scheduler().scheduleUpdate(this, [this](float dt) { update(dt); }, !m_running);
}

void Node::unscheduleUpdate() {
    scheduler().unscheduleUpdate(this);
}

void Node::update(float /*dt*/) {}

void Node::pauseSchedulerAndActions() {
    scheduler().pauseTarget(this);
    actions().pauseTarget(this);
}

void Node::resumeSchedulerAndActions() {
    if (!m_running) return;
    scheduler().resumeTarget(this);
    actions().resumeTarget(this);
}

void Node::pauseSubtree() {
    pauseSchedulerAndActions();
    for (Node* child : children()) child->pauseSubtree();
}

void Node::resumeSubtree() {
    resumeSchedulerAndActions();
    for (Node* child : children()) child->resumeSubtree();
}

void Node::visit(Renderer& renderer, const AffineTransform& parentToOutput) {
    // The caller's transform may not be last call's (another renderer, a
    // resized window): then everything below follows.
    if (!(nodeToParentTransform().concat(parentToOutput) == m_toOutput)) m_outputDirty = true;
    // Passing false is enough: a dirty node recomputes its matrix and reports the move to its
    // children itself.
    visit(renderer, parentToOutput, false);
}

void Node::visit(Renderer& renderer, const AffineTransform& parentToOutput, bool parentMoved) {
    if (!m_visible) {
        // Its subtree is not visited, so it misses any move meanwhile.
        if (parentMoved) m_outputDirty = true;
        return;
    }
    drawSubtree(renderer, updateOutputTransform(parentToOutput, parentMoved));
}

void Node::drawWithChildren(Renderer& renderer, bool moved) {
    sortChildren();
    // The moved children's own transforms first, in a loop of their own: a
    // child's sine and cosine then overlap with the next child's instead of
    // holding up the start of each child's visit. A draw that moves a later
    // sibling marks it again, and its visit rebuilds it.
    for (const Node* child : m_children) {
        if (child->m_transformDirty && child->m_visible) child->rebuildTransform();
    }
    auto it = m_children.begin();
    for (; it != m_children.end() && (*it)->m_zOrder < 0; ++it) (*it)->visit(renderer, m_toOutput, moved);
    draw(renderer, m_toOutput);
    for (; it != m_children.end(); ++it) (*it)->visit(renderer, m_toOutput, moved);
}

// A plain node draws nothing and serves to group and place its children.
void Node::draw(Renderer& /*renderer*/, const AffineTransform& /*nodeToOutput*/) {}

}  // namespace eng
