/*
 * Takes a full-screen layer through showing and hiding in one call each: a before hook, the
 * visibility switch, then showEnd or hideEnd, which runs the after hook and only then tells the
 * listener.
 */
#include "game/ui/framework/BaseUILayer.h"

#include "engine/base/Ref.h"
#include "engine/platform/Director.h"

BaseUILayer::BaseUILayer(const char* name, int touchPriority) : name(name), touchPriority(touchPriority) {}

bool BaseUILayer::init() { return eng::Layer::init(); }

void BaseUILayer::registerWithTouchDispatcher() {
    eng::Director::instance().touchDispatcher().addTargetedDelegate(this, touchPriority, true);
}

void BaseUILayer::show() {
    onBeforeShow();
    setVisible(true);
    showEnd();
}

void BaseUILayer::showEnd() {
    onAfterShow();
    sendEvent(kEventShown);
}

void BaseUILayer::hide() {
    onBeforeHide();
    setVisible(false);
    hideEnd();
}

void BaseUILayer::hideEnd() {
    onAfterHide();
    sendEvent(kEventHidden);
}

bool BaseUILayer::onBackKeyClicked() { return false; }

void BaseUILayer::sendEvent(int id, void* data, int value, int value2) {
    // Both are needed: a listener set without a handler gets nothing either.
    if (getListener() == nullptr || getHandler() == nullptr) return;
    const eng::Ref<BaseUILayer> keepAlive(this);
    const IEventListener::Event event{this, tag(), name, id, data, value, value2};
    notifyListener(event);
}
