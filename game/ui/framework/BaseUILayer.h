#pragma once

#include "game/core/EventSender.h"
#include "engine/scene/Layer.h"

// A full-screen layer of the game (a menu screen or a battle). Its owner
// creates it once, then shows and hides it; the layer reports to that owner
// through one listener slot. A screen sends -1 once shown and -2 once hidden.
class BaseUILayer : public eng::Layer, public EventSender {
public:
    static constexpr int kEventShown = -1;
    static constexpr int kEventHidden = -2;

    explicit BaseUILayer(const char* name = "undefined", int touchPriority = 0);

    // Registers a swallowing targeted handler at `touchPriority`.
    void registerWithTouchDispatcher() override;

    virtual void show();
    virtual void hide();
    // Whether the owner may answer the back key now (for example with the
    // exit dialog).
    virtual bool onBackKeyClicked();

    void showEnd();
    void hideEnd();
    // Dropped while no listener is set. The layer stays alive during the
    // call even if the handler removes it.
    void sendEvent(int id, void* data = nullptr, int value = 0, int value2 = 0);

    const char* getName() const { return name; }
    int getTouchPriority() const { return touchPriority; }

protected:
    bool init() override;

    virtual void onBeforeShow() {}
    virtual void onBeforeHide() {}
    virtual void onAfterShow() {}
    virtual void onAfterHide() {}

private:
    const char* name;
    int touchPriority;
};
