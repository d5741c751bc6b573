#pragma once

#include "game/ui/framework/DialogLayer.h"

namespace eng {
class MenuItem;
class Sprite;
}  // namespace eng

// What the two reward boards shown in battle share: the board picture with
// its title bar, caption, texts, reward picture and buttons, and the way a
// button reports. A button clicks, sends its id (0 confirm, 1 close) and
// the dialog hides itself on the next action step. The background is
// clear: the battle under it stays in view.
class RewardDialog : public DialogLayer {
public:
    static constexpr int kEventPositive = 0;
    static constexpr int kEventNegative = 1;
    // Definition types.
    static constexpr int kTypeConfirm = 0;
    static constexpr int kTypeCloseConfirm = 1;
    static constexpr eng::Color4B kDefaultColor{0, 0, 0, 0};
    static constexpr float kButtonPressedScale = 0.95f;

    // What the board shows; texts may be null.
    struct BoardText {
        const char* caption;
        const char* title;
        const char* description;
        const char* picture;
        eng::Size descriptionBox;
        eng::Vec2 descriptionPosition;
    };

    void onItemNegativeSelected(eng::MenuItem* item);
    void onItemPositiveSelected(eng::MenuItem* item);
    void onCallbackHide();

    eng::Sprite* getBoard() const { return board; }

protected:
    RewardDialog() = default;

    // Builds `board` at its place and makes it what the show style grows.
    // Type 1 adds the close button; the confirm button of a single-button
    // board sends `singleConfirmId`.
    void buildBoard(const BoardText& text, int type, int singleConfirmId);

private:
    void buttonSelected(int id);

    eng::Sprite* board = nullptr;
};
