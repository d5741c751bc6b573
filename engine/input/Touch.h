#pragma once

#include "engine/base/Types.h"

namespace eng {

// One finger on the screen. Locations are in design coordinates
// (800 x 480, origin bottom-left).
struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 previousLocation;
    Vec2 startLocation;
};

// Receives the touches it claims by answering true to onTouchBegan.
class TouchDelegate {
public:
    virtual ~TouchDelegate() = default;
    virtual bool onTouchBegan(const Touch& touch) = 0;
    virtual void onTouchMoved(const Touch& /*touch*/) {}
    virtual void onTouchEnded(const Touch& /*touch*/) {}
    virtual void onTouchCancelled(const Touch& /*touch*/) {}
};

// Receives the device back key.
class KeypadDelegate {
public:
    virtual ~KeypadDelegate() = default;
    virtual void keyBackClicked() = 0;
};

}  // namespace eng
