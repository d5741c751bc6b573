#pragma once

#include <string>

#include "engine/base/Types.h"
#include "engine/input/MenuItem.h"

namespace eng {
class Action;
class Label;
class MenuItemSprite;
class Node;
class Sprite;
}  // namespace eng

// The pieces every screen and dialog builds from picture files.
class UiFactory {
public:
    // A sprite showing the whole picture; a picture that cannot be loaded
    // gives a sprite that draws nothing.
    static eng::Sprite* sprite(const char* file);
    // The same, with anchor and position set.
    static eng::Sprite* sprite(const char* file, const eng::Vec2& anchor, const eng::Vec2& position);
    // Makes the sprite show the whole picture of another file; a picture
    // that cannot be loaded leaves it drawing nothing.
    static void setPicture(eng::Sprite* sprite, const std::string& file);
    // A button with a normal and a pressed picture.
    static eng::MenuItemSprite* button(const char* normal, const char* pressed, eng::MenuItem::Callback callback);
    // A button drawn from text, standing in for one whose picture is
    // missing so that a board still offers its way on: a plain panel of the
    // picture's size (as the content gives it, else kTextButtonSize) with
    // the text in its middle, lighter while pressed.
    static eng::MenuItemSprite* textButton(const std::string& text, const char* missingPicture,
                                           eng::MenuItem::Callback callback);
    static constexpr eng::Size kTextButtonSize{120.0f, 48.0f};
    // The animation of the picture files format(first) ... played over and
    // over (Utils::createAnimByFile numbers them).
    static eng::Action* foreverAnimation(const char* format, float frameSeconds, int frames, int first);
    // The finger that taps over and over where the player is to tap.
    static eng::Sprite* tappingFinger(const eng::Vec2& position, float frameSeconds);
    // A dark plate behind a label that stands bare over the battlefield, so
    // that its light text reads on grass, snow and sand alike.
    static void backWithPlate(eng::Label* label);
    // A full screen's picture at the origin, with the top and bottom bars
    // and the screen's title picture in the top bar; the screen's own
    // pieces go on the returned background.
    static eng::Sprite* titledScreen(eng::Node* screen, const char* picture, const char* title);
};
