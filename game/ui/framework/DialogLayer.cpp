/*
 * Builds a colour layer that covers the design size by default and takes it through showing and
 * hiding, either at once or through a style. With a style, show and hide hand over the work, and
 * the style finishes it by calling showEnd or hideEnd. Those two lift the touch block, run the
 * after hook, send the event and, after hiding, may take the dialog off its parent.
 */
#include "game/ui/framework/DialogLayer.h"

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/platform/Director.h"
#include "game/ui/framework/IDialogStyle.h"

DialogLayer* DialogLayer::create(const eng::Color4B& color) {
    const eng::Size& design = eng::Director::instance().designSize();
    return create(color, design.width, design.height);
}

DialogLayer* DialogLayer::create(const eng::Color4B& color, float width, float height) {
    return eng::make<DialogLayer>([&](DialogLayer& dialog) { return dialog.initWithColor(color, width, height); });
}

bool DialogLayer::init() { return initWithColor(kDefaultColor); }

bool DialogLayer::initWithColor(const eng::Color4B& color, float width, float height) {
    if (!eng::ColorLayer::init()) return false;
    setContentSize({width, height});
    setColor({color.r, color.g, color.b});
    // The alpha goes in as the node's opacity, apart from the colour: the default {0, 0, 0, 200}
    // becomes black at opacity 200.
    setOpacity(color.a);
    setTouchEnabled(true);
    return true;
}

bool DialogLayer::initWithColor(const eng::Color4B& color) {
    const eng::Size& design = eng::Director::instance().designSize();
    return initWithColor(color, design.width, design.height);
}

void DialogLayer::registerWithTouchDispatcher() {
    eng::Director::instance().touchDispatcher().addTargetedDelegate(this, touchPriority, true);
}

bool DialogLayer::onTouchBegan(const eng::Touch& /*touch*/) {
    // A dialog left on a hidden screen lets touches pass.
    return parent() != nullptr && parent()->isVisible() && isVisible() && modal;
}

void DialogLayer::showAt(eng::Node* parent, const eng::Vec2& position, const eng::Vec2& anchor) {
    if (parent == nullptr) {
        eng::log("%s: no parent to show the dialog on; not shown", name);
        return;
    }
    setAnchorPoint(anchor);
    setPosition(position);
    // Attached before show, because onTouchBegan claims no touch without a parent and the shown
    // event may already go out inside show.
    parent->addChild(this);
    show();
}

void DialogLayer::show() {
    onBeforeShow();
    if (showStyle != nullptr) {
        if (blockTouchesWhileAnimating) touchBlock.set(true);
        showStyle->dialogShow(this);
    } else {
        setVisible(true);
        showEnd();
    }
}

void DialogLayer::showEnd() {
    // Tests the same two members as show did, so the show style has to stay set until its
    // animation ends.
    if (showStyle != nullptr && blockTouchesWhileAnimating) touchBlock.set(false);
    onAfterShow();
    sendEvent(kEventShown);
}

void DialogLayer::hide() {
    onBeforeHide();
    if (hideStyle != nullptr) {
        if (blockTouchesWhileAnimating) touchBlock.set(true);
        // DialogStyle1 calls hideEnd inside this call, which may free the dialog, so no member is
        // used afterwards.
        hideStyle->dialogHide(this);
    } else {
        setVisible(false);
        hideEnd();
    }
}

void DialogLayer::hideEnd() {
    // The event handler may remove the dialog, and removeOnHide is still read after that.
    const eng::Ref<DialogLayer> keepAlive(this);
    if (hideStyle != nullptr && blockTouchesWhileAnimating) touchBlock.set(false);
    onAfterHide();
    sendEvent(kEventHidden);
    if (removeOnHide) removeFromParent(true);
}

void DialogLayer::sendEvent(int id, void* data, int value, int value2) {
    const eng::Ref<DialogLayer> keepAlive(this);
    IEventListener::Event event{this, tag(), name, id, data, value, value2};
    notifyListener(event);
}

void DialogLayer::onExit() {
    touchBlock.release();
    eng::ColorLayer::onExit();
}
