#pragma once

#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace eng {

// A node that can take touches and the back key. Both switches take effect
// only while the layer is in the running scene: a layer registers with the
// dispatchers when it enters (or when a switch is turned on while it runs)
// and unregisters when it exits. It covers the design space, anchored at
// its bottom-left corner.
class Layer : public Node, public TouchDelegate, public KeypadDelegate {
public:
    static Layer* create();
    ~Layer() override;

    // Subclasses may extend the switch (e.g. to forget tracked touches).
    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return m_touchEnabled; }
    // Lower values are asked first; a change re-registers a running layer.
    void setTouchPriority(int priority);
    int touchPriority() const { return m_touchPriority; }
    void setSwallowsTouches(bool swallows);
    bool swallowsTouches() const { return m_swallowsTouches; }

    void setKeypadEnabled(bool enabled);
    bool isKeypadEnabled() const { return m_keypadEnabled; }

    void onEnter() override;
    void onExit() override;

    // Called when the layer's touch input goes live. The default registers
    // a targeted handler with this layer's priority and swallow flag;
    // subclasses may register differently.
    virtual void registerWithTouchDispatcher();

    // By default a layer claims no touch and ignores the back key.
    bool onTouchBegan(const Touch& touch) override;
    void keyBackClicked() override {}

protected:
    friend class MakeAccess;
    Layer() = default;
    bool init() override;

private:
    void attachTouch();
    void detachTouch();
    // Registers again so that a new priority or swallow flag takes effect.
    void reattachTouch();
    void attachKeypad();
    void detachKeypad();

    int m_touchPriority = 0;
    bool m_swallowsTouches = true;
    bool m_touchEnabled = false;
    bool m_keypadEnabled = false;
    bool m_touchAttached = false;
    bool m_keypadAttached = false;
};

}  // namespace eng
