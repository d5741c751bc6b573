#include "engine/scene/Layer.h"

#include "engine/platform/Director.h"

namespace eng {

namespace {
TouchDispatcher& touches() { return Director::instance().touchDispatcher(); }
KeypadDispatcher& keypad() { return Director::instance().keypadDispatcher(); }
}  // namespace

Layer* Layer::create() { return make<Layer>(); }

Layer::~Layer() {
    // Repeats what onExit() does, so that no dispatcher keeps a pointer to a destroyed layer.
    detachTouch();
    detachKeypad();
}

bool Layer::init() {
    setContentSize(Director::instance().designSize());
    return true;
}

void Layer::setTouchEnabled(bool enabled) {
    m_touchEnabled = enabled;
    // Outside the running scene only the flag is stored; onEnter() acts on it later.
    if (enabled && isRunning()) {
        attachTouch();
    } else {
        detachTouch();
    }
}

void Layer::setTouchPriority(int priority) {
    if (priority == m_touchPriority) return;
    m_touchPriority = priority;
    reattachTouch();
}

void Layer::setSwallowsTouches(bool swallows) {
    if (swallows == m_swallowsTouches) return;
    m_swallowsTouches = swallows;
    reattachTouch();
}

void Layer::setKeypadEnabled(bool enabled) {
    m_keypadEnabled = enabled;
    if (enabled && isRunning()) {
        attachKeypad();
    } else {
        detachKeypad();
    }
}

void Layer::onEnter() {
    // Register before the children enter, so that among equal priorities
    // a menu inside this layer is asked before the layer itself.
    if (m_touchEnabled) attachTouch();
    // Attaches directly, since isRunning() becomes true only in Node::onEnter() below.
    if (m_keypadEnabled) attachKeypad();
    Node::onEnter();
}

void Layer::onExit() {
    // The enabled flags stay set, so the layer registers again when it next enters.
    detachTouch();
    detachKeypad();
    Node::onExit();
}

void Layer::registerWithTouchDispatcher() {
    touches().addTargetedDelegate(this, m_touchPriority, m_swallowsTouches);
}

bool Layer::onTouchBegan(const Touch& /*touch*/) {
    return false;
}

void Layer::attachTouch() {
    if (m_touchAttached) return;
    m_touchAttached = true;
    // Virtual, so a subclass may register in another way; detachTouch() still removes it through
    // removeDelegate().
    registerWithTouchDispatcher();
}

void Layer::detachTouch() {
    if (!m_touchAttached) return;
    m_touchAttached = false;
    touches().removeDelegate(this);
}

void Layer::reattachTouch() {
    // A detached layer needs nothing here: the new values are read at its next registration.
    if (!m_touchAttached) return;
    detachTouch();
    attachTouch();
}

void Layer::attachKeypad() {
    if (m_keypadAttached) return;
    m_keypadAttached = true;
    keypad().addDelegate(this);
}

void Layer::detachKeypad() {
    if (!m_keypadAttached) return;
    m_keypadAttached = false;
    keypad().removeDelegate(this);
}

}  // namespace eng
