/*
 * Gives battle sprites their defaults: no work per frame, no removal, and events that carry the
 * sprite's identity.
 */
#include "game/battle/sprites/BaseSprite.h"

BaseSprite* BaseSprite::create() { return eng::make<BaseSprite>(); }

void BaseSprite::updateFrame(float, IGameWorld*) {}

bool BaseSprite::canRemove(IGameWorld*) { return false; }

void BaseSprite::sendEvent(int id, void* data, int value, int value2) {
    IEventListener::Event event;
    // Sender, tag and name let one listener tell several sprites apart.
    event.sender = this;
    event.tag = tag();
    event.name = name;
    event.id = id;
    event.data = data;
    event.value = value;
    event.value2 = value2;
    notifyListener(event);
}
