#pragma once

#include "game/core/EventSender.h"
#include "engine/scene/Sprite.h"

class IGameWorld;

// Base of every battle sprite. The world asks canRemove first each frame and
// takes the sprite away when it answers true; otherwise it calls updateFrame.
// Happenings go to one listener as events carrying the class name.
class BaseSprite : public eng::Sprite, public EventSender {
public:
    static BaseSprite* create();

    virtual void updateFrame(float dt, IGameWorld* world);
    virtual bool canRemove(IGameWorld* world);

    // Does nothing until a listener is wired.
    void sendEvent(int id, void* data, int value, int value2);

    const char* getName() const { return name; }
    // Set by the world once the sprite is used up (a bullet that hit, a killed
    // zombie); collision tests skip spent sprites.
    bool isSpent() const { return spent; }
    void markSpent() { spent = true; }

protected:
    friend class eng::MakeAccess;
    explicit BaseSprite(const char* className = "BaseSprite") : name(className) {}

private:
    const char* name;
    bool spent = false;
};
