#pragma once

#include <string>

#include "engine/input/MenuItem.h"

namespace eng {
class MenuItemSprite;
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

    // Runs init on a freshly made layer and hands it to the autorelease
    // pool; null, with the object freed, when init fails.
    template <class T>
    static T* initialised(T* object) {
        if (!object->init()) {
            delete object;
            return nullptr;
        }
        object->autorelease();
        return object;
    }
};
