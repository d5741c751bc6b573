#pragma once

#include "game/core/EventSender.h"
#include "engine/base/Types.h"
#include "engine/scene/ColorLayer.h"
#include "game/ui/framework/TouchBlock.h"

class IDialogStyle;

// A modal dialog over a screen or a battle: a colour layer that dims what
// lies below and swallows every touch that starts while it is up. It shows
// and hides through an optional style, reports to one owner and, by
// default, removes itself once hidden. A dialog sends -2 once shown and -1
// once hidden (the reverse of a screen).
class DialogLayer : public eng::ColorLayer, public EventSender {
public:
    static constexpr char s_name[] = "DialogLayer";
    static constexpr int kEventShown = -2;
    static constexpr int kEventHidden = -1;
    static constexpr int kTouchPriority = -128;
    static constexpr eng::Color4B kDefaultColor{0, 0, 0, 200};

    static DialogLayer* create(const eng::Color4B& color);
    static DialogLayer* create(const eng::Color4B& color, float width, float height);

    bool init() override;
    virtual bool initWithColor(const eng::Color4B& color, float width, float height);
    virtual bool initWithColor(const eng::Color4B& color);

    void registerWithTouchDispatcher() override;
    // Leaving the scene in the middle of a style gives the touches back.
    void onExit() override;
    bool onTouchBegan(const eng::Touch& touch) override;

    // Places the dialog on `parent` and shows it; without a parent it logs
    // and shows nothing.
    void showAt(eng::Node* parent, const eng::Vec2& position, const eng::Vec2& anchor);
    virtual void show();
    virtual void hide();
    void showEnd();
    void hideEnd();
    // The dialog stays alive during the call even if the handler removes it.
    void sendEvent(int id, void* data = nullptr, int value = 0, int value2 = 0);

    const char* getName() const { return name; }
    int getTouchPriority() const { return touchPriority; }
    // A modal dialog swallows every touch while it is up.
    bool isModal() const { return modal; }
    void setModal(bool swallows) { modal = swallows; }
    IDialogStyle* getShowStyle() const { return showStyle; }
    void setShowStyle(IDialogStyle* style) { showStyle = style; }
    void setHideStyle(IDialogStyle* style) { hideStyle = style; }
    void setRemoveOnHide(bool remove) { removeOnHide = remove; }
    // What a style grows in and what it fades in; the dialog itself unless
    // pointed at its panel. Null leaves that part of the style out.
    eng::Node* getContentNode() const { return contentNode; }
    void setContentNode(eng::Node* node) { contentNode = node; }
    eng::Node* getBackgroundNode() const { return backgroundNode; }
    void setBackgroundNode(eng::Node* node) { backgroundNode = node; }

protected:
    friend class eng::MakeAccess;
    explicit DialogLayer(const char* className = s_name) : name(className) {}

    virtual void onBeforeShow() {}
    virtual void onAfterShow() {}
    virtual void onBeforeHide() {}
    virtual void onAfterHide() {}

private:
    IDialogStyle* showStyle = nullptr;
    IDialogStyle* hideStyle = nullptr;
    bool modal = true;
    const char* name;
    int touchPriority = kTouchPriority;
    // While a style animates, no touch reaches anything.
    bool blockTouchesWhileAnimating = true;
    bool removeOnHide = true;
    eng::Node* contentNode = this;
    eng::Node* backgroundNode = this;

    TouchBlock touchBlock;
};
