#pragma once

#include "game/ui/framework/DialogLayer.h"

namespace eng {
class Label;
class MenuItem;
class MenuItemSprite;
}  // namespace eng

// The game's message box: a framed picture with a centred message and one
// or two buttons. It closes itself after a button press.
class AlertLayer : public DialogLayer {
public:
    static constexpr char s_name[] = "AlertLayer";
    static constexpr int kEventNegative = 0;
    static constexpr int kEventPositive = 1;
    // Builder types.
    static constexpr int kTypePositive = 0;
    static constexpr int kTypeNegativePositive = 1;
    static constexpr eng::Color4B kDefaultColor{0, 0, 0, 204};
    static constexpr float kMessageFontSize = 22.0f;

    // Only the background colour differs from the default alert.
    struct Def {
        eng::Color4B color = kDefaultColor;
    };

    // What the caller fills in; read once when the alert is made.
    struct Builder {
        // kTypePositive or kTypeNegativePositive; any other value gives the
        // single positive button.
        int type = kTypePositive;
        // Not owned; null leaves the message empty.
        const char* message = nullptr;

        // Laid out, with the scale-in style, not yet shown.
        AlertLayer* create() const;
        AlertLayer* createWithDef(const Def& def) const;
        // Shown over `parent` at (0, 0) with anchor (0, 0).
        AlertLayer* showAt(eng::Node* parent) const;
    };

    static AlertLayer* create();
    static AlertLayer* createWithDef(const Def& def);

    bool init() override;
    bool initWithDef(const Def& def);
    void setup(const Builder& builder);

    void onPositiveSelected(eng::MenuItem* item);
    void onNegativeSelected(eng::MenuItem* item);
    void menuItemSelected(int id);

    // What it holds, for its owner, the tests and the players to read.
    eng::Label* getMessageLabel() const { return messageLabel; }
    bool isHideOnSelect() const { return hideOnSelect; }
    eng::MenuItemSprite* getNegativeItem() const { return negativeItem; }
    eng::MenuItemSprite* getPositiveItem() const { return positiveItem; }
    void setHideOnSelect(bool value) { hideOnSelect = value; }

private:
    bool hideOnSelect = true;
    eng::MenuItemSprite* positiveItem = nullptr;
    eng::MenuItemSprite* negativeItem = nullptr;
    eng::Label* messageLabel = nullptr;

    friend class eng::MakeAccess;
    AlertLayer() : DialogLayer(s_name) {}

    AlertLayer* fromBuilder(const Builder& builder);
};
